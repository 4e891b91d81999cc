#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

// A node that shows one picture, named by its file. Anchored at its centre; its opacity cascades to
// its children. A picture that is not shipped is shown by a placeholder that keeps the name.
class Sprite : public Node {
public:
    Sprite() = default;
    // Without a picture.
    static Sprite* create();
    static Sprite* create(const std::string& fileName);
    bool init() override;
    bool initWithFile(const std::string& fileName);
    ~Sprite() override;

    // An empty name is logged and keeps the current picture.
    void setTexture(const std::string& fileName);
    // Empty while the sprite has no picture.
    const std::string& getTextureFileName() const;
    // Null while the sprite has no picture.
    Texture2D* getTexture() const { return texture_; }

private:
    Texture2D* texture_ = nullptr;
};

} // namespace eng
