#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

// A push button with a title. Touch-enabled from the start; its pictures and other content are
// ordinary children.
class Button : public Widget {
public:
    Button() = default;
    static Button* create();
    bool init() override;

    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }
    // An empty name is the system font.
    void setTitleFontName(const std::string& fontName) { titleFontName_ = fontName; }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }

private:
    std::string titleText_;
    std::string titleFontName_;
    float titleFontSize_ = 14.0f;
};

} // namespace eng::ui
