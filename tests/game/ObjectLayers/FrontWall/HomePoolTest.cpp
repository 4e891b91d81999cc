/*
 * Takes the pool from empty to pumped up, filled, visited by the animal and robbed of its anchor.
 * The hub and its close-up show the same saved state, so the tests compare both after a change.
 * openPool() opens the hub and then the close-up through the hub's zone, and stores the hub for
 * later checks. Items are selected or marked as used before the views open, and time is advanced
 * in small steps to catch the fades and the input block.
 */
#include "ObjectLayers/FrontWall/HomePool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/FrontWall/HomePoolView.h"
#include "Scenes/ItemListLayer.h"
#include "engine/platform/Audio.h"
#include "tests/game/ObjectLayers/FrontWall/FrontWallViewTest.h"

namespace {

using game::test::FrontWallViewTest;

class HomePoolTest : public FrontWallViewTest {
protected:
    // The close-up, opened from the hub.
    HomePool* openPool()
    {
        // Sets hub as a side effect, so hub can be read only after this call. The result is null
        // when the tap did not open the close-up.
        hub = open(HomePoolView::create());
        return openFrom<HomePool>(hub, "front/pool");
    }

    // Filled by openPool(), or by a test that reaches the hub from the main room itself.
    HomePoolView* hub = nullptr;
};

TEST_F(HomePoolTest, ThePumpSetsThePoolUpAndOnceItShowsInFullTheBucketFillsIt)
{
    select(ItemManager::AIR_PUMP);
    HomePool* pool = openPool();
    ASSERT_NE(pool, nullptr);

    // The tap lands away from the widgets: with the right item selected, the pool does not need to
    // be hit at a special spot.
    tapCorner(pool);
    EXPECT_TRUE(isUsed(ItemManager::AIR_PUMP));
    // The use is saved at the tap, before the fades have run.
    EXPECT_EQ(savedCell("Item.csv", "1021", "isUse"), "1");
    ASSERT_EQ(effectCount("greate.mp3"), 1);
    EXPECT_FLOAT_EQ(eng::Audio::getInstance().getPlayedEffects().back().gain, 1.0f);
    EXPECT_EQ(blockerCount(), 1);
    // The steps add up to the 2.5 s block: 1.0, 0.5, 0.5 and 0.5 less a frame. The pool fades in
    // during the first second. The pump starts at 1.5 s, is half opaque at 2.0 s, about 128 of
    // 255, and is full at 2.5 s.
    advance(1.0);
    EXPECT_EQ(opacityOf(pool, "front/left"), 255) << "faded in over 1 s";
    advance(0.5);
    EXPECT_EQ(opacityOf(pool, "front/obj"), 0) << "the pump waits 1.5 s";
    advance(0.5);
    EXPECT_NEAR(opacityOf(pool, "front/obj"), 128, 3);
    advance(0.5 - FRAME);
    EXPECT_EQ(blockerCount(), 1) << "input is ignored for 2.5 s";
    // Moves from one frame before the end of the block to one frame after it.
    advance(2 * FRAME);
    EXPECT_EQ(blockerCount(), 0);
    EXPECT_EQ(opacityOf(pool, "front/obj"), 255);

    // Right at the end of the block the bucket is taken.
    select(ItemManager::BUCKET_WITH_WATER);
    tapCorner(pool);
    EXPECT_TRUE(isUsed(ItemManager::BUCKET_WITH_WATER));
    EXPECT_EQ(effectCount("greate.mp3"), 2);
    EXPECT_EQ(blockerCount(), 1);
    advance(0.5);
    // Half of the 1 s fade; the tolerance of 3 allows for the frame the value is read on.
    EXPECT_NEAR(opacityOf(pool, "front/water"), 128, 3);
    advance(0.5);
    EXPECT_EQ(opacityOf(pool, "front/water"), 255);
    EXPECT_EQ(blockerCount(), 0) << "input is ignored for 1 s";

    tapBack();
    // Read straight after going back, with no time advanced: the hub brings itself up to date as
    // it returns.
    EXPECT_EQ(opacityOf(hub, "front/pool"), 255);
    EXPECT_TRUE(shown(hub, "front/water"));
    EXPECT_FALSE(shown(hub, "front/animal")) << "the animal waits for a turn of the room";
}

// Cases: the bucket before the pump, another item, nothing selected.
TEST_F(HomePoolTest, AnythingButThePumpOrTheBucketOnASetUpPoolDoesNothing)
{
    // ItemType{0} stands for no selection and skips select().
    for (const ItemManager::ItemType selected : {ItemManager::BUCKET_WITH_WATER, ItemManager::BOOK, ItemManager::ItemType{0}}) {
        SCOPED_TRACE(selected);
        startOver();
        // The pump is owned in the three cases but not selected, which shows that owning it is not
        // enough.
        got(ItemManager::AIR_PUMP);
        if (selected != 0)
            select(selected);
        HomePool* pool = openPool();
        ASSERT_NE(pool, nullptr);
        tapCorner(pool);
        advance(1.0);
        EXPECT_EQ(effectCount("greate.mp3"), 0);
        EXPECT_FALSE(isUsed(ItemManager::BUCKET_WITH_WATER));
        EXPECT_FALSE(isUsed(ItemManager::AIR_PUMP));
        EXPECT_EQ(opacityOf(pool, "front/water"), 0);
        EXPECT_EQ(opacityOf(pool, "front/obj"), 0);
        EXPECT_EQ(blockerCount(), 0);
    }
}

// Cases: the states the pool passes through; what the hub and the close-up show of each.
TEST_F(HomePoolTest, TheHubAndTheCloseUpShowThePoolAsTheStateHasIt)
{
    // The first fields set up the state and the last four say what must be seen.
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> used;
        bool animalCame;
        bool anchorGot;
        // hub: pool opaque, water shown; close-up: pump and hose opaque, water opaque; both: animal, anchor
        bool pumped;
        bool filled;
        bool animal;
        bool anchor;
    };
    // A row adds one step to the row before it. The anchor comes with the animal and is the one
    // thing that goes away again, in the last row.
    const std::vector<Case> cases{
        {"a new game", {}, false, false, false, false, false, false},
        {"the pump in", {ItemManager::AIR_PUMP}, false, false, true, false, false, false},
        {"filled", {ItemManager::AIR_PUMP, ItemManager::BUCKET_WITH_WATER}, false, false, true, true, false, false},
        {"the animal came", {ItemManager::AIR_PUMP, ItemManager::BUCKET_WITH_WATER}, true, false, true, true, true, true},
        {"the anchor taken", {ItemManager::AIR_PUMP, ItemManager::BUCKET_WITH_WATER}, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The state is set before openPool(), so both views are built from it.
        for (const ItemManager::ItemType item : c.used)
            use(item);
        if (c.animalCame)
            complete(ProgressManager::POOL_ANIMAL_APPEARED);
        if (c.anchorGot)
            got(ItemManager::ANCHOR_1);
        const HomePool* pool = openPool();
        ASSERT_NE(pool, nullptr);

        // The hub's pool is hidden by opacity and stays visible, because it has to take the tap
        // that opens the close-up even when empty. Its water, animal and anchor are switched by
        // visibility instead.
        EXPECT_EQ(opacityOf(hub, "front/pool"), c.pumped ? 255 : 0);
        EXPECT_TRUE(shown(hub, "front/pool"));
        EXPECT_EQ(shown(hub, "front/water"), c.filled);
        EXPECT_EQ(shown(hub, "front/animal"), c.animal);
        EXPECT_EQ(shown(hub, "front/item"), c.anchor);

        EXPECT_EQ(opacityOf(pool, "front/left"), c.pumped ? 255 : 0);
        EXPECT_EQ(opacityOf(pool, "front/obj"), c.pumped ? 255 : 0);
        // The close-up fades its water in, so here the water is judged by opacity and not by
        // visibility as in the hub.
        EXPECT_EQ(opacityOf(pool, "front/water"), c.filled ? 255 : 0);
        EXPECT_EQ(shown(pool, "front/animal"), c.animal);
        EXPECT_EQ(shown(pool, "front/item"), c.anchor) << "out of reach until the animal comes";
    }
}

TEST_F(HomePoolTest, ATurnFromAnotherWallBringsTheAnimalWithTheAnchorWhichIsPickedUpOnce)
{
    use(ItemManager::AIR_PUMP);
    use(ItemManager::BUCKET_WITH_WATER);
    // Turning away from the front wall must not bring the animal, although the pool is already
    // full; the turn back from the other wall does.
    tapSceneNode("footer/right");
    advance(0.3);
    EXPECT_FALSE(isComplete(ProgressManager::POOL_ANIMAL_APPEARED)) << "that turn started from the front";
    tapSceneNode("footer/left");
    advance(0.3);
    ASSERT_TRUE(isComplete(ProgressManager::POOL_ANIMAL_APPEARED));
    EXPECT_TRUE(homeNode("front/animal")->isVisible());

    // The hub is opened from the main room's own zone, so the animal is followed through the room,
    // the hub and the close-up in one game.
    hub = openFrom<HomePoolView>(top(), "front/right");
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(shown(hub, "front/animal"));
    const HomePool* pool = openFrom<HomePool>(hub, "front/pool");
    ASSERT_NE(pool, nullptr);
    tapView(pool, "front/item");
    advance(0.3);
    EXPECT_TRUE(isGot(ItemManager::ANCHOR_1));
    EXPECT_EQ(slotItems().front(), ItemManager::ANCHOR_1);
    ASSERT_EQ(closeUps().size(), 1u);
    // The picked item's close-up is closed before the test goes back to the hub.
    bar()->closeItemViewLayer();
    advance(1.0);

    tapBack();
    EXPECT_FALSE(shown(hub, "front/item"));
    EXPECT_TRUE(shown(hub, "front/animal"));
    // A newly opened close-up leaves the anchor out too, so its absence comes from the game's
    // state and not from the view that was tapped.
    pool = openFrom<HomePool>(hub, "front/pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_FALSE(shown(pool, "front/item")) << "once in the whole game";
    EXPECT_TRUE(shown(pool, "front/animal"));
}

} // namespace
