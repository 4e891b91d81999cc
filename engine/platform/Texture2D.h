#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {

// A picture as the game sees it: the file it was asked by and the file that was found. Nothing is
// decoded or drawn. A placeholder stands in for a picture that is not shipped. The texture cache owns
// the textures it makes; a sprite retains the one it shows.
class Texture2D : public Ref {
public:
    // An empty path makes a placeholder.
    static Texture2D* create(const std::string& fileName, const std::string& fullPath);

    const std::string& getFileName() const { return fileName_; }
    // Empty for a placeholder.
    const std::string& getPath() const { return path_; }
    bool isPlaceholder() const { return path_.empty(); }

private:
    Texture2D() = default;
    bool init(const std::string& fileName, const std::string& fullPath);

    std::string fileName_;
    std::string path_;
};

} // namespace eng
