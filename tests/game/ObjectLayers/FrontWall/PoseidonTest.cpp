/*
 * Plays the hand-over of the spear to the statue through taps and simulated time, and checks the
 * item tables, the bar and the pictures of both views. The fixture reaches the statue through the
 * pool, as a player does, and keeps the pool so that a test can look at it after the statue
 * closes. A view takes its pictures from the saved items, so each test sets up the items before it
 * opens the statue.
 */
#include "ObjectLayers/FrontWall/Poseidon.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/FrontWall/PoolView.h"
#include "Scenes/ItemListLayer.h"
#include "engine/core/Director.h"
#include "tests/game/ObjectLayers/FrontWall/FrontWallViewTest.h"

namespace {

using game::test::FrontWallViewTest;

class PoseidonTest : public FrontWallViewTest {
protected:
    // Poseidon, opened from the pool side.
    Poseidon* openStatue()
    {
        pool = open(PoolView::create());
        return openFrom<Poseidon>(pool, "front/obj");
    }
    static int spearOpacity(const ObjectLayer* statue)
    {
        return viewNode(statue, "front/obj")->getOpacity();
    }

    // Null until openStatue runs, which sets it anew on each call.
    PoolView* pool = nullptr;
};

TEST_F(PoseidonTest, WithTheSpearSelectedATapAnywhereHandsItOverForTheCottonCandy)
{
    select(ItemManager::SPEAR);
    Poseidon* statue = openStatue();
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(spearOpacity(statue), 0);
    EXPECT_TRUE(viewNode(statue, "front/obj")->isVisible()) << "transparent, not hidden";

    tapCorner(statue);
    EXPECT_EQ(blockerCount(), 1) << "input is ignored";
    advance(0.5);
    EXPECT_NEAR(spearOpacity(statue), 128, 3) << "the spear fades in over 1 s";
    advance(0.5);
    EXPECT_EQ(spearOpacity(statue), 255);
    // One frame short of 1.5 s after the tap, the moment of the exchange.
    advance(0.5 - FRAME);
    EXPECT_FALSE(isUsed(ItemManager::SPEAR)) << "the spear stays in the bar until the exchange";
    EXPECT_EQ(slotItems().front(), ItemManager::SPEAR);
    EXPECT_TRUE(closeUps().empty());

    // From one frame before 1.5 s to one frame after it, so a rounded frame step cannot decide the
    // result.
    advance(2 * FRAME);
    EXPECT_TRUE(isUsed(ItemManager::SPEAR));
    EXPECT_TRUE(isGot(ItemManager::COTTON_CANDY));
    EXPECT_EQ(savedCell("Item.csv", "1001", "isUse"), "1");
    EXPECT_EQ(savedCell("Item.csv", "1012", "isGet"), "1");
    EXPECT_EQ(slotItems(), (std::vector<int>{ItemManager::COTTON_CANDY, 0, 0, 0, 0, 0}));
    ASSERT_EQ(closeUps().size(), 1u) << "the cotton candy's close-up";
    EXPECT_EQ(effectCount("itemGet.mp3"), 1);
    EXPECT_EQ(effectCount("greate.mp3"), 0) << "no sound of its own";

    // The close-up is closed under the block's last moments; the back button waits for its end.
    bar()->closeItemViewLayer();
    advance(0.2);
    tapBack();
    EXPECT_EQ(top(), statue) << "still blocked at 1.7 s";
    advance(0.2);
    tapBack();
    EXPECT_EQ(top(), pool);
    EXPECT_TRUE(viewNode(pool, "front/item")->isVisible()) << "the spear in the statue's hand";
}

// Cases: nothing selected, another item selected, and the cotton candy after the hand-over.
TEST_F(PoseidonTest, AnyOtherTapDoesNothing)
{
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> used;
        ItemManager::ItemType selected;
    };
    // A selected value of 0 stands for no selection, and the items in used are spent before the
    // statue opens.
    const std::vector<Case> cases{
        {"nothing", {}, ItemManager::ItemType{0}},
        {"the book", {}, ItemManager::BOOK},
        {"after the hand-over", {ItemManager::SPEAR}, ItemManager::COTTON_CANDY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        for (const ItemManager::ItemType item : c.used)
            use(item);
        if (c.selected != 0)
            select(c.selected);
        const int before = effectCount("itemGet.mp3");
        Poseidon* statue = openStatue();
        ASSERT_NE(statue, nullptr);
        // 0 while the spear is unspent and 255 after the hand-over; the tap must leave either as
        // it is.
        const int opacity = spearOpacity(statue);
        tapCorner(statue);
        EXPECT_EQ(blockerCount(), 0);
        // Longer than the 1.5 s of the exchange, so one started by mistake would have shown its
        // effects.
        advance(2.0);
        EXPECT_EQ(spearOpacity(statue), opacity);
        if (c.selected != 0) {
            EXPECT_FALSE(isUsed(c.selected));
        }
        EXPECT_EQ(effectCount("itemGet.mp3"), before);
        EXPECT_EQ(effectCount("greate.mp3"), 0);
        EXPECT_TRUE(isBackButtonLive());
    }
}

TEST_F(PoseidonTest, TheHandedOverSpearShowsInBothViewsOnEveryVisitAndAfterARestart)
{
    const Poseidon* statue = openStatue();
    EXPECT_FALSE(viewNode(pool, "front/item")->isVisible());
    EXPECT_EQ(spearOpacity(statue), 0);

    // Spent through the store and not by a tap, so after the restart the pictures can come only
    // from the saved state.
    use(ItemManager::SPEAR);
    eng::Director::getInstance().reset();
    restart();
    runGameWithBars();
    statue = openStatue();
    EXPECT_TRUE(viewNode(pool, "front/item")->isVisible());
    EXPECT_EQ(spearOpacity(statue), 255);
    EXPECT_TRUE(viewNode(statue, "front/obj")->isVisible());
}

} // namespace
