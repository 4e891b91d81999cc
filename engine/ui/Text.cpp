/*
 * Estimates a label's size from its text and font size, without a font. The setters here store
 * their value and then call updateContentSize, which asks measure and lets positive text-area
 * dimensions replace the result. The sizes fixed for single strings are shared by all labels and
 * looked up only while measuring, so fixing one does not resize a label that already shows that
 * string.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <map>

#include "engine/ui/Utf8.h"

namespace eng::ui {
namespace {

constexpr float WIDTH_PER_CHARACTER = 0.5f;  // of the font size
constexpr float LINE_HEIGHT = 1.2f;          // of the font size

std::map<std::string, Size>& fixedSizes()
{
    static std::map<std::string, Size> sizes;
    return sizes;
}

} // namespace

Text* Text::create()
{
    return createObject<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return createObject<Text>(text, fontName, fontSize);
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize)
{
    if (!init())
        return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    updateContentSize();
    return true;
}

void Text::setString(const std::string& text)
{
    text_ = text;
    updateContentSize();
}

void Text::setFontSize(float size)
{
    fontSize_ = size;
    updateContentSize();
}

void Text::setTextAreaSize(const Size& size)
{
    textAreaSize_ = size;
    updateContentSize();
}

void Text::updateContentSize()
{
    Size size = measure(text_, fontSize_);
    if (textAreaSize_.width > 0.0f)
        size.width = textAreaSize_.width;
    if (textAreaSize_.height > 0.0f)
        size.height = textAreaSize_.height;
    setContentSize(size);
}

Size Text::measure(const std::string& text, float fontSize)
{
    // A fixed size wins even for the empty string.
    if (auto fixed = fixedSizes().find(text); fixed != fixedSizes().end())
        return fixed->second;
    if (text.empty())
        return Size::ZERO;
    size_t lines = 0;
    size_t widest = 0;
    size_t lineStart = 0;
    // The <= counts the empty line after a trailing newline: "ab\n" at font size 20 has 2 lines
    // and is 20 wide and 48 high. A missing newline is clamped to the text's size, so lineStart
    // then passes it and the loop ends.
    while (lineStart <= text.size()) {
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        widest = std::max(widest, utf8::length(text.substr(lineStart, lineEnd - lineStart)));
        ++lines;
        lineStart = lineEnd + 1;
    }
    return {static_cast<float>(widest) * fontSize * WIDTH_PER_CHARACTER,
            static_cast<float>(lines) * fontSize * LINE_HEIGHT};
}

void Text::setFixedSizeForString(const std::string& text, const Size& size)
{
    fixedSizes()[text] = size;
}

void Text::clearFixedSizes()
{
    fixedSizes().clear();
}

} // namespace eng::ui
