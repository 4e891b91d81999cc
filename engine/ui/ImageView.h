#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

// A widget showing one picture. Pictures are not drawn here: the view keeps the file name it was given,
// whether or not such a file exists.
class ImageView : public Widget {
public:
    ImageView() = default;
    static ImageView* create();
    static ImageView* create(const std::string& file);
    using Widget::init;
    bool init(const std::string& file);

    // An empty name leaves the current picture as it is.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return textureFile_; }

private:
    std::string textureFile_;
};

} // namespace eng::ui
