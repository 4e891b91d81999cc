#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// A text label. Nothing is rendered, so its content size comes from a fixed metric: the widest line's
// characters x font size x 0.5 wide, lines x font size x 1.2 high (an empty string is 0 x 0). A non-zero
// dimension of the text area replaces the measured one. Tests can fix the size of a given string.
class Text : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 20.0f;

    Text() = default;
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    using Widget::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // An empty name is the system font.
    void setFontName(const std::string& fontName) { fontName_ = fontName; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // (0, 0), the default, leaves both dimensions to the metric.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return textAreaSize_; }

    // The metric, or the size fixed for that string.
    static Size measure(const std::string& text, float fontSize);
    // test hooks: a fixed measured size for one string, whatever the font size
    static void setFixedSizeForString(const std::string& text, const Size& size);
    static void clearFixedSizes();

private:
    void updateContentSize();

    std::string text_;
    std::string fontName_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    Size textAreaSize_;
};

} // namespace eng::ui
