/*
 * Pins the metric that stands in for real glyph widths: half the font size per character of the
 * longest line, and 1.2 times the font size per line. The tests then change one input at a time on
 * a live text and expect its content size to follow at once, with a text area or a fixed size
 * taking precedence over the metric.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace eng::ui {
namespace {

class TextTest : public test::EngineTest {};

TEST_F(TextTest, ContentSizeIsWidestLineInCharactersByLines)
{
    // Characters are counted, not bytes: the Japanese text is 12 wide although UTF-8 needs more
    // bytes for it. An empty text has no line at all, while a final line break opens another one,
    // so "trailing\n" at size 10 is 8 x 5 = 40 wide and 2 x 12 = 24 high.
    const struct {
        std::string text;
        float fontSize;
        float characters;
        float lines;
    } cases[] = {
        {"", 28, 0, 0},
        {"OK", 28, 2, 1},
        {"該当のIDが存在しません", 30, 12, 1},
        {"ab\nabcd\nabc", 20, 4, 3},
        {"trailing\n", 10, 8, 2},
        {std::string(50, 'x'), 28, 50, 1},  // 700 points: wider than the 640 window
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        Text* text = Text::create(test.text, "", test.fontSize);
        EXPECT_EQ(text->getContentSize().width, test.characters * test.fontSize * 0.5f);
        EXPECT_EQ(text->getContentSize().height, test.lines * test.fontSize * 1.2f);
        EXPECT_EQ(Text::measure(test.text, test.fontSize), text->getContentSize());
    }
    EXPECT_EQ(Text::create(std::string(50, 'x'), "", 28)->getContentSize().width, 700.0f);
}

TEST_F(TextTest, ContentSizeFollowsStringFontSizeAndTextArea)
{
    Text* text = Text::create();
    EXPECT_EQ(text->getContentSize(), Size::ZERO);
    text->setString("abcd");
    // No font size was given, so 4 characters in 40 points imply a default of 20.
    EXPECT_EQ(text->getContentSize(), (Size{40.0f, 24.0f}));
    text->setFontSize(30);
    EXPECT_EQ(text->getContentSize(), (Size{60.0f, 36.0f}));
    // Each side of the area counts by itself: a zero height leaves the height to the metric, 30 x
    // 1.2 = 36.
    text->setTextAreaSize({630, 0});
    EXPECT_EQ(text->getContentSize(), (Size{630.0f, 36.0f}));
    text->setTextAreaSize({630, 2272});
    EXPECT_EQ(text->getContentSize(), (Size{630.0f, 2272.0f}));
    text->setTextAreaSize(Size::ZERO);
    text->setFontName("");
    EXPECT_EQ(text->getContentSize(), (Size{60.0f, 36.0f}));
}

TEST_F(TextTest, AFixedSizeOverridesTheMetricForItsStringUntilCleared)
{
    // Fixed sizes are static and looked up by the string, so they apply to every text showing it
    // and have to be cleared again.
    Text::setFixedSizeForString("note", {700, 1000});
    Text* text = Text::create("note", "", 30);
    EXPECT_EQ(text->getContentSize(), (Size{700, 1000}));
    text->setFontSize(10);
    EXPECT_EQ(text->getContentSize(), (Size{700, 1000}));
    text->setString("other");
    EXPECT_EQ(text->getContentSize(), (Size{25, 12}));
    Text::clearFixedSizes();
    text->setString("note");
    EXPECT_EQ(text->getContentSize(), (Size{20, 12}));
}

} // namespace
} // namespace eng::ui
