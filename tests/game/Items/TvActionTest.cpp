/*
 * Plays the television overlay along one timeline: it fades in during the first second, pops its
 * screen at 1.5 s, starts to close at 4 s and is gone at 5 s, with taps blocked throughout. The
 * start of the close is also when the visible view is refreshed, which the probe view records in
 * the journal. Two further cases cover a layout that cannot be used and a screen that is not the
 * game scene.
 */
#include "Items/TvAction.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"
#include "tests/game/support/OverlayTest.h"
#include "tests/game/support/ProbeView.h"

namespace {

using game::test::OverlayTest;
using game::test::ProbeView;

// The television animation in the game scene's view container, as the remote puts it there, over a
// room view that records its refreshes.
class TvActionTest : public OverlayTest {
protected:
    TvActionTest()
    {
        overGameScreen = true;
        fixtureTables = "views";
    }
    ProbeView::Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(TvActionTest, FadesInPopsTheScreenRefreshesTheVisibleViewAndLeaves)
{
    game()->getObjectLayers().front()->showNextLayer(ProbeView::create("A", journal));
    // Drops what showing the view has recorded, so that the journal holds just the refresh made by
    // the overlay.
    journal->clear();
    TvAction* tv = TvAction::create();
    ASSERT_NE(tv, nullptr);
    game()->getLayer()->addChild(tv);
    // The overlay removes itself from its parent at the end. This extra reference keeps the
    // pointer valid for the getParent check after that, and the release on the last line gives it
    // back.
    tv->retain();
    eng::Node* root = tv->getChildByName("TvAction");
    eng::Node* picture = root->getChildByName("tv");
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_FALSE(tapGetsThrough());

    advance(0.5);
    EXPECT_NEAR(root->getOpacity(), 127, 15);
    advance(0.95);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f) << "the screen pops after 1.5 s";
    advance(0.2);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.1f);

    advance(2.3);  // 3.95 s
    EXPECT_TRUE(journal->empty());
    advance(0.1);
    EXPECT_EQ(*journal, std::vector<std::string>{"load A touches 0"}) << "the hidden main room is not refreshed";
    // At 4.55 s the fade out that began at 4 s has 0.45 of its second left: 255 * 0.45 is about
    // 115, within 15 of 127.
    advance(0.5);
    EXPECT_NEAR(root->getOpacity(), 127, 15);
    EXPECT_EQ(tv->getParent(), game()->getLayer());
    EXPECT_FALSE(tapGetsThrough());
    advance(0.55);
    EXPECT_EQ(tv->getParent(), nullptr);
    EXPECT_TRUE(tapGetsThrough());
    // Still one entry: leaving the screen does not refresh the view a second time.
    EXPECT_EQ(journal->size(), 1u);
    tv->release();
}

TEST_F(TvActionTest, BrokenLayoutGivesNoOverlayAndLeavesTapsAlone)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(TvAction::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("TvAction.csb: no node \"tv\""));
    // A creation that fails must not leave a tap block behind, because no overlay would be there
    // to lift it.
    EXPECT_TRUE(tapGetsThrough());
}

// Off the game screen the animation still plays and leaves, with nothing to refresh.
using TvActionOffTheGameTest = OverlayTest;

TEST_F(TvActionOffTheGameTest, ClosingRefreshesNothingAndSaysSo)
{
    TvAction* tv = TvAction::create();
    ASSERT_NE(tv, nullptr);
    screen()->addChild(tv);
    // Just past the 4 s at which the close runs. The 1.05 s after that cover its fade out.
    advance(4.05);
    EXPECT_TRUE(eng::Log::contains("TvAction::close: the current screen is not the game scene"));
    advance(1.05);
    EXPECT_TRUE(tapGetsThrough());
}

} // namespace
