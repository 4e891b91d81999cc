/*
 * Checks the memo pad on the title screen: its slide in and out, drawing, undo, the trash, the
 * typed note and what is kept between openings. The fixture enables the memo, and openMemo() shows
 * the pad and stores it in the member that the lookup helpers read, so it comes before them. Each
 * stroke is one or more draw nodes on the sheet that share a tag counted from 0, and undo removes
 * the highest tag. The note goes from the edit box to the label when editing ends, and drawing
 * rests during editing and for 0.1 s after it.
 */
#include "Scenes/MemoLayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

// A point on the sheet clear of the tool buttons, so that a tap here reaches the drawing surface.
constexpr eng::Vec2 SHEET{320.0f, 600.0f};

// The memo pad on the title screen, opened through MemoManager as the menu and the swipe open it.
class MemoLayerTest : public OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        // MemoManager opens the pad only while this is set.
        MemoManager::getInstance()->enabled = true;
    }
    // The pad, slid in.
    MemoLayer* openMemo()
    {
        MemoManager::getInstance()->show();
        // The slide is still under way at 0.15 s and over at 0.35 s; before that, taps are held
        // back and would not reach the tools.
        advance(0.35);
        memo = screen()->getChildByName<MemoLayer*>("MemoLayer");
        // EXPECT instead of ASSERT, because gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_NE(memo, nullptr);
        return memo;
    }
    // The pad and the root of its layout bear the same name, so this is the inner of two nodes
    // called "MemoLayer".
    eng::Node* root() const { return memo->getChildByName("MemoLayer"); }
    eng::Node* tool(const char* name) const { return root()->getChildByName("obj")->getChildByName(name); }
    // The sheet, a child of the root. It is not the undo button, which is also called "back" but
    // sits under "obj". Strokes and the edit box are both children of the sheet.
    eng::Node* surface() const { return root()->getChildByName("back"); }
    eng::ui::Text* note() const { return root()->getChildByName<eng::ui::Text*>("label"); }
    // The edit box has a negative tag, outside the range of the stroke numbers that undo looks
    // for.
    eng::ui::EditBox* editBox() const { return surface()->getChildByTag<eng::ui::EditBox*>(-2); }
    std::vector<eng::DrawNode*> strokes() const
    {
        // Collects the draw nodes in child order and skips the edit box. A dragged stroke may add
        // several nodes, so the size counts pieces, not strokes.
        std::vector<eng::DrawNode*> drawn;
        for (eng::Node* child : surface()->getChildren()) {
            if (auto* piece = dynamic_cast<eng::DrawNode*>(child))
                drawn.push_back(piece);
        }
        return drawn;
    }
    static void tapAt(const eng::Vec2& point) { tap(point.x, point.y); }
    // Finishes typing with the keyboard's return key.
    void typeNote(const std::string& text) const
    {
        // The "label" tool opens the edit box, and endEditing() copies the text into the note.
        // Drawing stays off for 0.1 s after that, so a test that draws next must let time pass.
        tapNode(tool("label"));
        editBox()->typeText(text);
        editBox()->endEditing();
    }

    // Null until a test has opened the pad; the helpers above use it without a check.
    MemoLayer* memo = nullptr;
};

TEST_F(MemoLayerTest, SlidesInFromTheRightWhileTapsAreHeld)
{
    // Opened by hand, since openMemo() would skip the slide this test looks at.
    MemoManager::getInstance()->show();
    memo = screen()->getChildByName<MemoLayer*>("MemoLayer");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->getLocalZOrder(), 200);
    EXPECT_FLOAT_EQ(memo->getPositionX(), 640.0f);
    EXPECT_TRUE(memo->isVisible());
    // True means that taps are held back: it is set as the slide starts and false again once the
    // pad has arrived.
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-take2.mp3"});
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.7f);
    EXPECT_EQ(root()->getOpacity(), 0);
    advance(0.15);
    EXPECT_GT(memo->getPositionX(), 0.0f);
    EXPECT_LT(memo->getPositionX(), 640.0f);
    EXPECT_FALSE(tapGetsThrough());
    advance(0.2);
    EXPECT_EQ(memo->getPosition(), (eng::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(root()->getOpacity(), 255);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_FALSE(tapGetsThrough()) << "a shown pad takes every touch";
}

TEST_F(MemoLayerTest, LayoutAndEditBoxStartAsThePadNeedsThem)
{
    openMemo();
    // Counts the root's direct children and, for "obj", its children as well: the four nodes obj,
    // back, label and close, plus the seven tools white, black, image, back, trash, label and
    // close, make 11.
    int named = 0;
    for (const eng::Node* child : root()->getChildren())
        named += 1 + static_cast<int>(child->getName() == "obj" ? child->getChildrenCount() : 0);
    EXPECT_EQ(named, 11);
    EXPECT_FLOAT_EQ(root()->getChildByName("obj")->getPositionY(), -100.0f);
    EXPECT_EQ(note()->getTextAreaSize(), (eng::Size{630.0f, 2272.0f}));
    EXPECT_FLOAT_EQ(note()->getPositionY(), 1116.0f);
    // This "close" is the overlay shown during typing, not the tool of the same name under "obj"
    // that closes the pad.
    eng::Node* overlay = root()->getChildByName("close");
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->getLocalZOrder(), 110);
    EXPECT_FLOAT_EQ(overlay->getGlobalZOrder(), 110.0f);

    eng::ui::EditBox* box = editBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getContentSize(), (eng::Size{640.0f, 250.0f}));
    // The anchor is the top left corner, so the box hangs down from y 1126 and, being 250 high,
    // ends at 876.
    EXPECT_EQ(box->getAnchorPoint(), (eng::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(box->getPosition(), (eng::Vec2{0.0f, 1126.0f}));
    EXPECT_EQ(box->getMaxLength(), 1000);
    EXPECT_FLOAT_EQ(box->getFontSize(), 30.0f);
    EXPECT_EQ(box->getFontColor(), eng::Color3B::BLACK);
    EXPECT_EQ(box->getBackground()->getFile(), "white.jpg");
    for (const eng::Node* child : surface()->getChildren())
        EXPECT_LT(child->getTag(), 0) << "a stroke's undo could take it";
}

// Cases: the pen and the eraser.
TEST_F(MemoLayerTest, ATapLeavesADotOfTheToolsSizeAndColour)
{
    struct Case {
        const char* tool;
        float radius;
        eng::Color4F colour;
    };
    openMemo();
    // Serves both as the number of strokes drawn so far and as the tag the next dot must get.
    int stroke = 0;
    // The eraser removes nothing: it paints white dots, five times as wide as the pen's, that are
    // strokes like others and can be undone.
    for (const Case& c : {Case{"white", 15.0f, eng::Color4F::WHITE}, Case{"black", 3.0f, eng::Color4F::BLACK}}) {
        SCOPED_TRACE(c.tool);
        tapNode(tool(c.tool));
        EXPECT_EQ(tool("image")->getPosition(), tool(c.tool)->getPosition()) << "the marker shows the tool";
        tapAt(SHEET);
        ASSERT_EQ(strokes().size(), static_cast<size_t>(stroke + 1)) << "the tool's button drew nothing";
        const eng::DrawNode* dot = strokes().back();
        ASSERT_EQ(dot->getDots().size(), 1u);
        EXPECT_EQ(dot->getDots()[0].position, SHEET);
        EXPECT_FLOAT_EQ(dot->getDots()[0].radius, c.radius);
        EXPECT_EQ(dot->getDots()[0].color, c.colour);
        EXPECT_EQ(dot->getTag(), stroke);
        EXPECT_EQ(dot->getOpacity(), 255);
        EXPECT_EQ(dot->getLocalZOrder(), 20);
        ++stroke;
    }
    const std::vector<std::string>& lines = eng::Log::lines();
    // The whole log line must match; it stands for the two dots drawn above.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "count 2"), lines.end());
}

TEST_F(MemoLayerTest, ADragDrawsAChainOfSegmentsFromTheFirstMove)
{
    openMemo();
    drag({100.0f, 600.0f}, {{150.0f, 600.0f}, {200.0f, 620.0f}, {250.0f, 650.0f}});
    // The first move just sets the starting point, so three moves give two segments. Each lies in
    // a node of its own and starts where the one before ended.
    const std::vector<eng::DrawNode*> drawn = strokes();
    ASSERT_EQ(drawn.size(), 2u) << "down to the first move is not drawn, and a stroke leaves no dot";
    EXPECT_EQ(drawn[0]->getSegments()[0].from, (eng::Vec2{150.0f, 600.0f}));
    EXPECT_EQ(drawn[0]->getSegments()[0].to, (eng::Vec2{200.0f, 620.0f}));
    EXPECT_EQ(drawn[1]->getSegments()[0].from, (eng::Vec2{200.0f, 620.0f}));
    EXPECT_EQ(drawn[1]->getSegments()[0].to, (eng::Vec2{250.0f, 650.0f}));
    for (const eng::DrawNode* segment : drawn) {
        EXPECT_FLOAT_EQ(segment->getSegments()[0].radius, 3.0f);
        EXPECT_EQ(segment->getSegments()[0].color, eng::Color4F::BLACK);
        EXPECT_EQ(segment->getOpacity(), 216);
        // Both segments have tag 0, as they belong to one stroke and have to go together in one
        // undo. Their opacity of 216 also tells them from dots, which are opaque.
        EXPECT_EQ(segment->getTag(), 0);
        EXPECT_TRUE(segment->getDots().empty());
    }
}

TEST_F(MemoLayerTest, UndoTakesTheLastStrokeAndNothingWithoutOne)
{
    openMemo();
    tapNode(tool("back"));
    EXPECT_TRUE(strokes().empty());
    drag({100.0f, 600.0f}, {{150.0f, 600.0f}, {200.0f, 600.0f}, {250.0f, 600.0f}});
    tapAt(SHEET);
    drag({100.0f, 800.0f}, {{150.0f, 800.0f}, {200.0f, 800.0f}, {250.0f, 800.0f}});
    // Each drag of three moves leaves two segments and the tap one dot: 2 + 1 + 2 = 5 pieces with
    // the tags 0, 0, 1, 2, 2.
    ASSERT_EQ(strokes().size(), 5u);
    tapNode(tool("back"));
    ASSERT_EQ(strokes().size(), 3u);
    for (const eng::DrawNode* piece : strokes())
        EXPECT_LT(piece->getTag(), 2);
    // The first undo took the two pieces with tag 2; these two take the dot with tag 1 and then
    // the first drag with tag 0.
    tapNode(tool("back"));
    tapNode(tool("back"));
    EXPECT_TRUE(strokes().empty());
    tapNode(tool("back"));
    EXPECT_NE(editBox(), nullptr) << "undo never takes the edit box";
}

TEST_F(MemoLayerTest, TrashClearsStrokesAndNoteAndRestsForASecond)
{
    openMemo();
    tapAt(SHEET);
    drag({100.0f, 600.0f}, {{150.0f, 600.0f}, {200.0f, 600.0f}});
    typeNote("door: 3 5 1");
    advance(0.2);
    // Drops the sounds made so far, so that the list below holds the trash sound alone.
    eng::Audio::getInstance().clearRecords();
    tapNode(tool("trash"));
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(note()->getString(), "");
    EXPECT_EQ(editBox()->getText(), "");
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-round1.mp3"});
    EXPECT_FLOAT_EQ(lastEffectVolume(), 1.0f);

    // Drawing goes on during the trash button's rest; this dot is what a second clearing would
    // wrongly take.
    tapAt(SHEET);
    tapNode(tool("trash"));
    EXPECT_EQ(strokes().front()->getDots()[0].position, SHEET) << "a second tap within 1 s clears nothing";
    EXPECT_EQ(effects().size(), 1u);
    // Passes the rest of 1 s, after which the button clears again.
    advance(1.05);
    tapNode(tool("trash"));
    EXPECT_TRUE(strokes().empty());
    tapAt(SHEET);
    // The numbering must restart with the cleared sheet, or undo would look for tags that are not
    // there.
    EXPECT_EQ(strokes().back()->getTag(), 0) << "strokes count from 0 again";
}

TEST_F(MemoLayerTest, TheNoteIsTypedThroughTheKeyboardAndNeverLoggedNorSaved)
{
    openMemo();
    const std::string secret = "The safe opens with 4711";
    tapNode(tool("label"));
    ASSERT_TRUE(editBox()->isEditing());
    EXPECT_TRUE(editBox()->isVisible());
    EXPECT_FALSE(note()->isVisible());
    eng::Node* overlay = root()->getChildByName("close");
    EXPECT_TRUE(overlay->isVisible());
    advance(0.25);
    EXPECT_EQ(overlay->getOpacity(), 255);

    editBox()->typeText(secret);
    // Both ways of drawing are tried during editing, since a drag and a tap leave different kinds
    // of pieces.
    drag({100.0f, 600.0f}, {{150.0f, 600.0f}, {200.0f, 600.0f}});
    tapAt(SHEET);
    EXPECT_TRUE(strokes().empty()) << "no drawing while the note is edited";
    editBox()->endEditing();
    EXPECT_FALSE(editBox()->isVisible());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(note()->isVisible());
    EXPECT_EQ(note()->getString(), secret);
    EXPECT_FLOAT_EQ(note()->getScale(), 1.0f);
    // Tapped in the same moment as editing ends, which is still within the pause of 0.1 s.
    tapAt(SHEET);
    EXPECT_TRUE(strokes().empty()) << "drawing comes back 0.1 s later";
    advance(0.15);
    tapAt(SHEET);
    EXPECT_EQ(strokes().size(), 1u);

    // Searching for the digits alone also finds a note that was written out just in part.
    EXPECT_FALSE(eng::Log::contains("4711"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writablePath())) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string contents{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(contents.find("4711"), std::string::npos) << entry.path();
    }
}

TEST_F(MemoLayerTest, TheNoteTakesAtMostAThousandCharactersAndShrinksToFit)
{
    openMemo();
    // 200 characters more than the box takes; the surplus is cut from the end.
    typeNote(std::string(1200, 'x'));
    EXPECT_EQ(note()->getString(), std::string(1000, 'x'));
    EXPECT_FLOAT_EQ(note()->getScale(), 1.0f) << "one line fits";

    // 30 lines of 36 points stand 1080 points high.
    std::string tall = "line";
    // Starts at 1 because the text already holds its first line: 1 + 29 = 30 lines.
    for (int line = 1; line < 30; ++line)
        tall += "\nline";
    // Empties the box, which is full at 1000 characters, before the next note is typed.
    tapNode(tool("trash"));
    typeNote(tall);
    // The note may be 936 points high, so 1080 points shrink to about 0.867 of their size.
    EXPECT_FLOAT_EQ(note()->getScale(), 936.0f / 1080.0f);
}

TEST_F(MemoLayerTest, ClosingKeepsTheDrawingAndTheNoteForTheNextOpening)
{
    openMemo();
    tapAt(SHEET);
    typeNote("keep me");
    advance(0.2);
    eng::Audio::getInstance().clearRecords();
    tapNode(tool("close"));
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-take2.mp3"});
    advance(0.35);
    // Closing hides the pad beyond the right edge and keeps it in the scene, which is how the
    // drawing and the note survive.
    EXPECT_FALSE(memo->isVisible());
    EXPECT_FLOAT_EQ(memo->getPositionX(), 640.0f);
    EXPECT_TRUE(tapGetsThrough()) << "a hidden pad takes no touch";

    MemoManager::getInstance()->show();
    advance(0.35);
    EXPECT_EQ(screen()->getChildByName<MemoLayer*>("MemoLayer"), memo) << "the same pad slides in again";
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(strokes().size(), 1u);
    EXPECT_EQ(note()->getString(), "keep me");
}

TEST_F(MemoLayerTest, ShowWhileShownDoesNothing)
{
    openMemo();
    eng::Audio::getInstance().clearRecords();
    memo->show();
    // Asked for directly or through the manager, a shown pad must not slide, sound or hold taps a
    // second time.
    MemoManager::getInstance()->show();
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(MemoLayerTest, BrokenLayoutGivesNoPad)
{
    useFixtureTables("brokenLayouts");
    MemoManager::getInstance()->show();
    EXPECT_EQ(screen()->getChildByName("MemoLayer"), nullptr);
    EXPECT_TRUE(eng::Log::contains("MemoLayer.csb: no node \"image\""));
    // Had the failed opening set this flag, taps would stay held with no slide to end it.
    EXPECT_FALSE(GameManager::isTouch);
}

} // namespace
