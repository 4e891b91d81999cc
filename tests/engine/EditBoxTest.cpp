/*
 * Drives an EditBox through the two ways it opens, a finished tap sent through the Director's
 * dispatcher and a direct beginEditing(), then types and closes by method calls in place of a real
 * keyboard. The fixture puts the box in a running scene and registers a delegate whose notices
 * give the order of the callbacks. Other tests cover the length limit, typing while closed and the
 * background sprite.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/support/EngineTest.h"

namespace eng::ui {
namespace {

// Writes what the keyboard told it, with the box's text at that moment.
class RecordingDelegate : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox* box) override { notices.push_back("begin " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { notices.push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override { notices.push_back("return " + box->getText()); }
    void editBoxEditingDidEnd(EditBox* box) override
    {
        // Records the box's state at the moment of the call, so "end closed" shows that editing is
        // already off when this notice arrives.
        notices.push_back(std::string("end ") + (box->isEditing() ? "editing" : "closed"));
    }

    std::vector<std::string> notices;
};

class EditBoxTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        Director::getInstance().runWithScene(scene);
        // The memo's note box: its top left corner at (0, 1126), so it covers y 876..1126.
        box = EditBox::create({640, 250}, Scale9Sprite::create("white.jpg"));
        box->setAnchorPoint({0, 1});
        box->setPosition(0, 1126);
        box->setMaxLength(1000);
        box->setDelegate(&delegate);
        scene->addChild(box);
    }

    // Bound while the fixture is constructed, before SetUp() runs, so the Director must keep the
    // same dispatcher object once the scene runs.
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    RecordingDelegate delegate;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, AFinishedTapOpensTheKeyboardAndTheHooksTypeAndClose)
{
    dispatcher.touchBegan(320, 1000);
    EXPECT_FALSE(box->isEditing());
    dispatcher.touchEnded(320, 1000);
    ASSERT_TRUE(box->isEditing());
    box->typeText("Hello");
    box->typeText(", sea");
    box->endEditing();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "Hello, sea");
    EXPECT_EQ(delegate.notices, (std::vector<std::string>{"begin ", "changed Hello", "changed Hello, sea",
                                                          "return Hello, sea", "end closed"}));
}

TEST_F(EditBoxTest, TapsThatDoNotFinishOnTheBoxOpenNothing)
{
    dispatcher.touchBegan(320, 1000);
    dispatcher.touchMoved(320, 700);
    dispatcher.touchEnded(320, 700);  // slid off: cancelled
    dispatcher.tap(320, 800);         // below the box
    box->setVisible(false);
    dispatcher.tap(320, 1000);
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(delegate.notices.empty());
}

TEST_F(EditBoxTest, BeginEditingWorksOnAHiddenBoxAndRepeatsAreIgnored)
{
    box->setVisible(false);
    box->beginEditing();
    box->beginEditing();
    EXPECT_TRUE(box->isEditing());
    box->endEditing();
    box->endEditing();
    // One notice of each kind although both calls were made twice; closing sends the return notice
    // even when nothing was typed.
    EXPECT_EQ(delegate.notices, (std::vector<std::string>{"begin ", "return ", "end closed"}));
}

TEST_F(EditBoxTest, MaximumLengthCountsUtf8Characters)
{
    // The limit holds for all typed pieces together: with 5, the first piece uses 3 and the second
    // keeps 2 of its 3. Each whale counts as one character though it takes four bytes, and 0 means
    // no limit.
    const struct {
        int maxLength;
        std::vector<std::string> typed;
        std::string kept;
    } cases[] = {
        {5, {"あいう", "えおか"}, "あいうえお"},
        {3, {"ab", "çd"}, "abç"},
        {4, {"🐋🐋🐋🐋🐋"}, "🐋🐋🐋🐋"},
        {0, {"no limit at all"}, "no limit at all"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kept);
        // typeText() appends, so the text kept by the previous case has to go first.
        box->setText("");
        box->setMaxLength(test.maxLength);
        box->beginEditing();
        for (const std::string& typed : test.typed)
            box->typeText(typed);
        box->endEditing();
        EXPECT_EQ(box->getText(), test.kept);
    }
    // The box still holds the last case's text; lowering the limit cuts it at once, without
    // another setText().
    box->setMaxLength(2);
    EXPECT_EQ(box->getText(), "no");
    box->setText("abc");
    EXPECT_EQ(box->getText(), "ab");
}

TEST_F(EditBoxTest, TypingWithTheKeyboardClosedIsLoggedAndIgnored)
{
    box->typeText("lost");
    EXPECT_EQ(box->getText(), "");
    EXPECT_TRUE(Log::contains("EditBox::typeText: 4 bytes typed while the keyboard is closed; ignored"));
    EXPECT_FALSE(Log::contains("lost"));  // what the player types never reaches the log
}

TEST_F(EditBoxTest, TheBackgroundFillsTheBoxAndKeepsItsFile)
{
    Scale9Sprite* background = box->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getFile(), "white.jpg");
    EXPECT_EQ(background->getParent(), box);
    EXPECT_EQ(background->getContentSize(), (Size{640, 250}));
    // The rectangle is relative to the box, so it starts at (0, 0) and not at the box's place in
    // the scene.
    EXPECT_EQ(background->getBoundingBox(), (Rect{0, 0, 640, 250}));
}

} // namespace
} // namespace eng::ui
