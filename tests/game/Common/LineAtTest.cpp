/*
 * Checks a pop-up with a picture and a close button: its pop-in and pop-out, what each tap does,
 * and the record that it was shown. Unlike a dialog that attaches itself, this one is put on the
 * screen by show(). Calls that would leave the game are read back from JavaBridge's record. Taps
 * count only after the half-second pop-in, so the tests let that pass before they touch anything.
 */
#include "Common/LineAt.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "NativeLauncher.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

class LineAtTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        runTitle();
        advance(6.0);
    }

    LineAt* show()
    {
        LineAt* dialog = LineAt::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr)
            screen()->addChild(dialog);
        return dialog;
    }
    static eng::ui::ImageView* frameOf(const LineAt* dialog)
    {
        // The layout's root is the dialog's first child, and the frame sits one level below it.
        return dialog->getChildren().at(0)->getChildByName<eng::ui::ImageView*>("frame");
    }
    // A point of the frame that neither its picture nor its close button covers.
    static void tapFrameEdge(const LineAt* dialog)
    {
        // The point is given in the frame's own space and converted at the moment of the tap, so
        // it follows the frame while its scale is changing.
        const eng::Vec2 point = frameOf(dialog)->convertToWorldSpace({260.0f, 40.0f});
        tap(point.x, point.y);
    }
    bool isShown(const LineAt* dialog) const
    {
        return screen()->getChildren().contains(const_cast<LineAt*>(dialog));
    }
};

TEST_F(LineAtTest, PopsInOverHalfASecondAndRecordsAtOnceThatItWasShown)
{
    // Cleared first, so that the true read below can come only from showing the dialog.
    eng::KeyValueStore::getInstance().setBoolForKey(DataManager::LINE, false);
    LineAt* dialog = show();
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());

    eng::ui::ImageView* frame = frameOf(dialog);
    EXPECT_EQ(frame->getScale(), 0.0f);
    EXPECT_EQ(frame->getOpacity(), 0);
    advance(0.4);
    EXPECT_NEAR(frame->getScale(), 1.2f, 1e-4) << "the overshoot";
    tapFrameEdge(dialog);
    EXPECT_TRUE(isShown(dialog)) << "taps are blocked while it pops in";
    advance(0.1);
    EXPECT_NEAR(frame->getScale(), 1.0f, 1e-6);
    EXPECT_EQ(frame->getOpacity(), 255);
}

TEST_F(LineAtTest, PictureOpensTheMessengerPageAndTheDialogStays)
{
    LineAt* dialog = show();
    advance(0.5);
    tapNode(frameOf(dialog)->getChildByName("image"));
    const auto& calls = eng::JavaBridge::getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].methodName, "jumpUrl");
    EXPECT_EQ(std::get<std::string>(calls[0].arguments.at(0)), NativeLauncher::Url::MESSENGER_PAGE);
    advance(1.0);
    EXPECT_TRUE(isShown(dialog));
}

// Cases: the close button and the frame around the picture.
TEST_F(LineAtTest, CloseButtonOrFramePopsItAwayOnce)
{
    // The second round starts on the same screen, so it also relies on the first round's touch
    // block having ended.
    for (const bool viaButton : {true, false}) {
        SCOPED_TRACE(viaButton ? "close button" : "frame");
        LineAt* dialog = show();
        // Keeps the dialog readable after the screen drops it; released at the end of the round.
        dialog->retain();
        advance(0.5);
        if (viaButton)
            tapNode(frameOf(dialog)->getChildByName("close"));
        else
            tapFrameEdge(dialog);
        EXPECT_FALSE(frameOf(dialog)->getChildByName<eng::ui::Button*>("close")->isTouchEnabled());
        std::shared_ptr<int> taps = addTapProbe(screen());
        advance(0.1);
        EXPECT_NEAR(frameOf(dialog)->getScale(), 1.2f, 1e-4);
        // Now 0.45 s into the closing. The extra tap below must not start it over, or the dialog
        // would still be there 0.05 s later.
        advance(0.35);
        tapFrameEdge(dialog);
        EXPECT_TRUE(isShown(dialog));
        advance(0.05);
        EXPECT_FALSE(isShown(dialog)) << "gone after 0.5 s";
        EXPECT_TRUE(eng::JavaBridge::getCalls().empty()) << "its closing call asks nothing of the activity";
        tapCentre();
        EXPECT_EQ(*taps, 0) << "touches blocked for 0.7 s";
        // 0.1 + 0.35 + 0.05 + 0.2 = 0.7 s since the closing tap, the moment the block ends.
        advance(0.2);
        tapCentre();
        EXPECT_EQ(*taps, 1);
        dialog->release();
    }
}

TEST_F(LineAtTest, NoTapFiresWhileTheGameMutesTaps)
{
    LineAt* dialog = show();
    advance(0.5);
    // True means muted. It is set after the pop-in, so that the dialog's own blocking cannot be
    // what stops the taps.
    GameManager::isTouch = true;
    tapNode(frameOf(dialog)->getChildByName("image"));
    tapNode(frameOf(dialog)->getChildByName("close"));
    tapFrameEdge(dialog);
    advance(1.0);
    EXPECT_TRUE(eng::JavaBridge::getCalls().empty());
    EXPECT_TRUE(isShown(dialog));
}

TEST_F(LineAtTest, LayoutWithoutANeededNodeGivesNoDialog)
{
    useFixtureTables("brokenLayouts");
    // Created directly, because show() would record the expected null as a failure.
    EXPECT_EQ(LineAt::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("LineAt.csb: no node \"close\""));
}

} // namespace
