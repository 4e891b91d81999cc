/*
 * Checks the two kinds of block that GameManager lays over a screen: the single interaction block,
 * lifted by a call or a timed end, and the touch block layers, which each run out on their own.
 * Blocks are judged by their effect, as a probe on the title screen counts the taps that reach it.
 * Tests with durations step the game's time and tap before and after a block is due to go.
 */
#include "Manager/GameManager.h"

#include <gtest/gtest.h>

#include "Common/BaseLayer.h"
#include "Common/Scene.h"
#include "Manager/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

// A probe on the title screen shows whether a tap gets through the blocks above it.
class GameManagerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // The title has to be running before the probe is added, because screen() is where the
        // probe goes.
        ScreenTest::SetUp();
        runTitle();
        taps = addTapProbe(screen());
    }

    // Whether a tap now reaches the probe.
    bool tapGetsThrough()
    {
        // Compares counts instead of resetting them, so it can be called repeatedly within a test.
        const int before = *taps;
        tapCentre();
        return *taps > before;
    }

    static GameManager* manager() { return GameManager::getInstance(); }

    std::shared_ptr<int> taps;
};

TEST_F(GameManagerTest, UntimedBlockHoldsUntilItsEnd)
{
    // Shows that the probe can be reached at all; otherwise the failed tap below would prove
    // nothing about the block.
    ASSERT_TRUE(tapGetsThrough());
    manager()->beginIgnoringInteractionEvents();
    advance(3.0);
    EXPECT_FALSE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, SecondBeginChangesNothingAndOneEndLiftsTheBlock)
{
    const size_t children = screen()->getChildrenCount();
    manager()->beginIgnoringInteractionEvents();
    manager()->beginIgnoringInteractionEvents();
    // Begins are not counted: two of them add one layer, and a single end takes the count back to
    // where it was.
    EXPECT_EQ(screen()->getChildrenCount(), children + 1);
    manager()->endIgnoringInteractionEvents();
    EXPECT_EQ(screen()->getChildrenCount(), children);
    EXPECT_TRUE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();  // nothing left to end
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, BlockLayerCoversTheCanvasAheadOfEveryWidget)
{
    manager()->beginIgnoringInteractionEvents();
    const BaseLayer* block = nullptr;
    for (eng::Node* child : screen()->getChildren()) {
        if (auto* layer = dynamic_cast<BaseLayer*>(child))
            block = layer;
    }
    ASSERT_NE(block, nullptr);
    // Measured from its position, the layer spans x from -500 to 1500 and y from 0 to 2000, which
    // holds both corners tapped below.
    EXPECT_EQ(block->getContentSize(), (eng::Size{2000.0f, 2000.0f}));
    EXPECT_EQ(block->getPosition(), (eng::Vec2{-500.0f, 0.0f}));
    EXPECT_EQ(block->getGlobalZOrder(), 1000.0f);
    EXPECT_EQ(block->getLocalZOrder(), 1000);
    EXPECT_EQ(block->getOpacity(), 0);
    for (const auto& corner : {eng::Vec2{0.0f, 0.0f}, eng::Vec2{640.0f, 1136.0f}}) {
        tap(corner.x, corner.y);
        EXPECT_EQ(*taps, 0) << "corner " << corner.x << ", " << corner.y;
    }
}

// The earliest scheduled end lifts an interaction block, whatever later blocks asked for.
TEST_F(GameManagerTest, OverlappingTimedBlocksEndAtTheEarliestEnd)
{
    manager()->beginIgnoringInteractionEvents(2.0f);
    advance(0.5);
    manager()->beginIgnoringInteractionEvents(0.5f);
    // The second block began at 0.5 s and ends at 1 s; this stops one frame short of that, and the
    // next frame crosses it.
    advance(0.5 - 1.0 / 60.0);
    EXPECT_FALSE(tapGetsThrough());
    frames(1);
    EXPECT_TRUE(tapGetsThrough()) << "free again at 1 s";
    advance(1.5);
    EXPECT_TRUE(tapGetsThrough()) << "the 2 s end finds nothing to remove";
}

TEST_F(GameManagerTest, TimedTouchBlocksLiveTheirOwnTime)
{
    manager()->createTouchBlockLayer(1.0f);
    manager()->createTouchBlockLayer(0.2f);
    advance(0.5);
    EXPECT_FALSE(tapGetsThrough()) << "the 1 s block outlives the 0.2 s one";
    advance(0.5);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, TouchBlockEndingLeavesTheInteractionBlock)
{
    manager()->beginIgnoringInteractionEvents();
    manager()->createTouchBlockLayer(0.2f);
    // The touch block ran out at 0.2 s, so only the interaction block can be stopping this tap.
    advance(0.5);
    EXPECT_FALSE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();
    EXPECT_TRUE(tapGetsThrough());
}

// The block's screen goes before the block is ended: the end must not reach the freed layer, and the
// next begin must block the new screen.
TEST_F(GameManagerTest, InteractionBlockDoesNotOutliveItsScreen)
{
    manager()->beginIgnoringInteractionEvents();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE, 2.0f);
    advance(2.5);
    // The old screen must be gone and screen() must be the new one before a probe is added to it.
    ASSERT_FALSE(eng::Director::getInstance().isInTransition());
    std::shared_ptr<int> newTaps = addTapProbe(screen());

    manager()->endIgnoringInteractionEvents();
    EXPECT_TRUE(eng::Log::contains("interaction block left with its screen layer"));
    tapCentre();
    EXPECT_EQ(*newTaps, 1);

    // A begin does nothing while a block stands, so a leftover record of the lost layer would let
    // this tap through.
    manager()->beginIgnoringInteractionEvents();
    tapCentre();
    EXPECT_EQ(*newTaps, 1) << "a later begin blocks again";
    manager()->endIgnoringInteractionEvents();
    tapCentre();
    EXPECT_EQ(*newTaps, 2);
}

} // namespace
