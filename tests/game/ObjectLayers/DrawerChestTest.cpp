/*
 * Plays the anemone, shark and door chests through their locks, drawers and items. The chests()
 * table gives a chest's factory, conditions and items, and the fixture turns drawer numbers into
 * node names, so one test body can serve the three chests. A locked drawer leads to its panel;
 * once the panel is solved, the chest marks the drawer as opened and draws it out 0.9 s later.
 * Tests that need unlocked drawers set the conditions before they create the chest, since a chest
 * acts on solved panels when it is built. Later tests cover the bonus copies, the fish schools,
 * the hub and a broken layout.
 */
#include "ObjectLayers/DrawerChest.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/BackWall/DoorDrawer.h"
#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"
#include "ObjectLayers/BackWall/DoorDrawerView.h"
#include "ObjectLayers/BackWall/JellyfishGreen.h"
#include "ObjectLayers/FrontWall/AnemoneDrawer.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"
#include "ObjectLayers/RightWall/SharkDrawer.h"
#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::RoomViewTest;

// One chest: how it is built, its three drawers' conditions and the items its numbered spots offer.
struct Chest {
    const char* name;
    // A factory and not a view, because the tests build a new chest after each startOver().
    std::function<ObjectLayer*()> create;
    // The three vectors run in parallel: drawer n has its entries at index n - 1, from the top
    // drawer to the bottom one.
    std::vector<ProgressManager::ConditionType> solved;
    // Completed by the chest itself when it unlocks the drawer, which is 0.9 s before the drawer
    // is seen to open. It records that the drawer is unlocked, not that it stands open now.
    std::vector<ProgressManager::ConditionType> opened;
    // Drawer n gives items[n - 1] from the spot named item followed by n, as long as the game is
    // not cleared.
    std::vector<ItemManager::ItemType> items;
};

// The order is part of the contract: tests pick a chest by index, 0 for the anemone, 1 for the
// shark and 2 for the door, and pair it with the matching create() by hand. A new chest belongs at
// the end.
const std::vector<Chest>& chests()
{
    static const std::vector<Chest> all{
        {"AnemoneDrawer", [] { return AnemoneDrawer::create(); },
         {ProgressManager::ANEMONE_DRAWER_INPUT_TOP_SOLVED, ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED,
          ProgressManager::ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED},
         {ProgressManager::ANEMONE_DRAWER_TOP_OPENED, ProgressManager::ANEMONE_DRAWER_CENTER_OPENED,
          ProgressManager::ANEMONE_DRAWER_BOTTOM_OPENED},
         {ItemManager::DRIVER_TOP, ItemManager::BATTERY, ItemManager::FAUCET_LEVER}},
        {"SharkDrawer", [] { return SharkDrawer::create(); },
         {ProgressManager::SHARK_DRAWER_INPUT_TOP_SOLVED, ProgressManager::SHARK_DRAWER_INPUT_CENTER_SOLVED,
          ProgressManager::SHARK_DRAWER_INPUT_BOTTOM_SOLVED},
         {ProgressManager::SHARK_DRAWER_TOP_OPENED, ProgressManager::SHARK_DRAWER_CENTER_OPENED,
          ProgressManager::SHARK_DRAWER_BOTTOM_OPENED},
         {ItemManager::REMOCON, ItemManager::BANDAGE, ItemManager::CHILI_PEPPER}},
        {"DoorDrawer", [] { return DoorDrawer::create(); },
         {ProgressManager::DOOR_DRAWER_INPUT_TOP_SOLVED, ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED,
          ProgressManager::DOOR_DRAWER_INPUT_BOTTOM_SOLVED},
         {ProgressManager::DOOR_DRAWER_TOP_OPENED, ProgressManager::DOOR_DRAWER_CENTER_OPENED,
          ProgressManager::DOOR_DRAWER_BOTTOM_OPENED},
         {ItemManager::SCISSORS, ItemManager::MATCH, ItemManager::BOOK}},
    };
    return all;
}

// Helpers that see a chest as a player does, through node visibility and taps, so the tests need
// no access to its members.
class DrawerChestTest : public RoomViewTest {
protected:
    // The node front/1 to front/3 is the drawn-out drawer, while front/drawer1 to front/drawer3 is
    // what gets tapped. The result of viewNode() is used unchecked, so the layout must have the
    // three nodes.
    static bool isOpen(const ObjectLayer* chest, int drawer)
    {
        return viewNode(chest, "front/" + std::to_string(drawer))->isVisible();
    }
    static std::vector<int> openDrawers(const ObjectLayer* chest)
    {
        std::vector<int> open;
        // Ascending order lets the tests compare with a literal such as {1, 3}.
        for (int drawer = 1; drawer <= 3; ++drawer) {
            if (isOpen(chest, drawer))
                open.push_back(drawer);
        }
        return open;
    }
    // The spots that show, by name.
    static std::vector<std::string> shownSpots(const ObjectLayer* chest)
    {
        std::vector<std::string> shown;
        // The plain item is an extra spot beside the numbered ones. It comes last, so a door chest
        // that shows both gives {"item1", "item"}, in that order.
        for (const char* name : {"item1", "item2", "item3", "item"}) {
            // A spot that the layout does not have counts as one that does not show, so the same
            // four names work for the three chests.
            if (const eng::Node* spot = viewNode(chest, std::string("front/") + name); spot != nullptr && spot->isVisible())
                shown.push_back(name);
        }
        return shown;
    }
    static void tapDrawer(const ObjectLayer* chest, int drawer)
    {
        tapView(chest, "front/drawer" + std::to_string(drawer));
    }
    // A tap on the chest away from its drawers: the background.
    static void tapBackground(const ObjectLayer* chest)
    {
        // The point is given in the coordinates of front and converted, so the tap hits the same
        // place of the layout wherever front stands on the screen.
        const eng::Vec2 corner = viewNode(chest, "front")->convertToWorldSpace({20.0f, 720.0f});
        tap(corner.x, corner.y);
    }
    // Sets both conditions of the three drawers, to be called before the chest is created. With
    // solved alone the chest would unlock the drawers when built and open them by itself after 0.9
    // s; with opened set too, they stay shut until a tap and open on it at once.
    static void unlockAll(const Chest& chest)
    {
        for (size_t i = 0; i < 3; ++i) {
            complete(chest.solved[i]);
            complete(chest.opened[i]);
        }
    }
};

// Cases: each chest, each drawer; its panel solved while the chest is below it.
TEST_F(DrawerChestTest, ASolvedPanelUnlocksItsDrawerWhichOpensWithItsItem09SecondsLater)
{
    for (const Chest& chest : chests()) {
        for (int drawer = 1; drawer <= 3; ++drawer) {
            SCOPED_TRACE(std::string(chest.name) + " drawer " + std::to_string(drawer));
            // The exact sound counts and the empty item list below need a fresh game for each of
            // the nine rounds.
            startOver();
            ObjectLayer* view = open(chest.create());
            ASSERT_NE(view, nullptr);
            tapDrawer(view, drawer);
            frames(1);
            // Three layers: the main room, the chest and the panel.
            ASSERT_EQ(stackSize(), 3u) << "a locked drawer opens its panel";
            EXPECT_EQ(effectCount("drawer-open1.m4a"), 0);

            // The panel is solved and takes itself off the stack.
            complete(chest.solved[static_cast<size_t>(drawer - 1)]);
            // Taking the panel off brings the chest back on top, and that return is when it
            // notices the solved condition.
            game()->removeObjectLayer();
            EXPECT_TRUE(isComplete(chest.opened[static_cast<size_t>(drawer - 1)])) << "unlocked at once";
            // The unlock is already saved while the drawer is still shut, so leaving during the
            // wait does not lose it.
            EXPECT_EQ(savedCell("Condition.csv", std::to_string(chest.opened[static_cast<size_t>(drawer - 1)]),
                                "isComplate"),
                      "1");
            // The two steps close in on 0.9 s: the drawer is still shut at 0.85 s and open at 0.95
            // s.
            advance(0.85);
            EXPECT_TRUE(openDrawers(view).empty());
            advance(0.1);
            EXPECT_EQ(openDrawers(view), std::vector<int>{drawer});
            EXPECT_EQ(shownSpots(view), std::vector<std::string>{"item" + std::to_string(drawer)});
            EXPECT_EQ(effectCount("drawer-open1.m4a"), 1);

            // The item is picked up; the drawer shuts on the next tap and opens empty on the one after.
            tapView(view, "front/item" + std::to_string(drawer));
            advance(0.3);
            EXPECT_TRUE(isGot(chest.items[static_cast<size_t>(drawer - 1)]));
            // The view of the picked item is closed and given 0.5 s, so that the next tap is meant
            // for the chest alone.
            bar()->closeItemViewLayer();
            advance(0.5);
            tapBackground(view);
            EXPECT_TRUE(openDrawers(view).empty());
            EXPECT_EQ(effectCount("door_close_light.m4a"), 1);
            tapDrawer(view, drawer);
            EXPECT_EQ(openDrawers(view), std::vector<int>{drawer});
            EXPECT_TRUE(shownSpots(view).empty()) << "the drawer is empty now";
        }
    }
}

TEST_F(DrawerChestTest, ATapWithADrawerOpenOnlyClosesIt)
{
    // The index has to name the same chest as the create() call below, because the conditions
    // belong to one chest.
    unlockAll(chests().at(0));
    ObjectLayer* chest = open(AnemoneDrawer::create());
    tapDrawer(chest, 2);
    ASSERT_EQ(openDrawers(chest), std::vector<int>{2});
    EXPECT_EQ(shownSpots(chest), std::vector<std::string>{"item2"});
    // Drawer 1 is unlocked, so only the open drawer 2 keeps it from opening. The tap is spent on
    // closing, and a second one is needed to open drawer 1.
    tapDrawer(chest, 1);
    EXPECT_TRUE(openDrawers(chest).empty()) << "the tapped drawer stays shut on this tap";
    EXPECT_TRUE(shownSpots(chest).empty());
    EXPECT_EQ(effectCount("door_close_light.m4a"), 1);
    tapDrawer(chest, 1);
    EXPECT_EQ(openDrawers(chest), std::vector<int>{1});
    tapDrawer(chest, 1);
    EXPECT_TRUE(openDrawers(chest).empty()) << "its own front shuts it";
    // Drawer 2 and then drawer 1 opened, and both were shut by a tap, which makes two sounds of
    // each kind.
    EXPECT_EQ(effectCount("drawer-open1.m4a"), 2);
    EXPECT_EQ(effectCount("door_close_light.m4a"), 2);
}

TEST_F(DrawerChestTest, ABackgroundTapClosesAnOpenDrawerAndIsSilentOtherwise)
{
    unlockAll(chests().at(1));
    ObjectLayer* chest = open(SharkDrawer::create());
    // Nothing is open yet, so this tap must not play the closing sound; the same tap after drawer
    // 3 opens must play it once.
    tapBackground(chest);
    EXPECT_EQ(effectCount("door_close_light.m4a"), 0);
    tapDrawer(chest, 3);
    tapBackground(chest);
    EXPECT_TRUE(openDrawers(chest).empty());
    EXPECT_EQ(effectCount("door_close_light.m4a"), 1);
}

TEST_F(DrawerChestTest, AChestBuiltWithTwoSolvedPanelsOpensBothAfter09Seconds)
{
    // Both panels are solved before the chest exists, so it has to find them while it is built and
    // not on a return from a panel.
    complete(ProgressManager::ANEMONE_DRAWER_INPUT_TOP_SOLVED);
    complete(ProgressManager::ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED);
    ObjectLayer* chest = open(AnemoneDrawer::create());
    // The unlocking does not wait for the drawers: the conditions are complete before the 0.9 s
    // are run, and the unsolved middle drawer stays locked.
    EXPECT_TRUE(isComplete(ProgressManager::ANEMONE_DRAWER_TOP_OPENED));
    EXPECT_TRUE(isComplete(ProgressManager::ANEMONE_DRAWER_BOTTOM_OPENED));
    EXPECT_FALSE(isComplete(ProgressManager::ANEMONE_DRAWER_CENTER_OPENED));
    advance(0.9);
    // The extra parentheses keep the macro from taking the comma inside {1, 3} as the end of its
    // argument.
    EXPECT_EQ(openDrawers(chest), (std::vector<int>{1, 3}));
    EXPECT_EQ(shownSpots(chest), (std::vector<std::string>{"item1", "item3"}));
    // One tap shuts both drawers and hides both spots.
    tapBackground(chest);
    EXPECT_TRUE(openDrawers(chest).empty());
    EXPECT_TRUE(shownSpots(chest).empty());
}

TEST_F(DrawerChestTest, AChestClosedBeforeItsOpeningOpensTheDrawerOnTheNextTap)
{
    complete(ProgressManager::SHARK_DRAWER_INPUT_CENTER_SOLVED);
    // Building this chest unlocks drawer 2, and going back removes the chest before its 0.9 s are
    // over, so the drawer is never drawn out here.
    open(SharkDrawer::create());
    tapBack();
    advance(1.0);
    // The second chest finds the drawer marked as opened already, so it has no opening to play,
    // and the drawer waits for a tap.
    ObjectLayer* chest = open(SharkDrawer::create());
    advance(1.0);
    EXPECT_TRUE(openDrawers(chest).empty()) << "no second opening";
    tapDrawer(chest, 2);
    EXPECT_EQ(openDrawers(chest), std::vector<int>{2});
    // The main room and the chest; a panel would make it three.
    EXPECT_EQ(stackSize(), 2u) << "no panel: the drawer is unlocked";
}

// The drawer panels are the chest's own.
TEST_F(DrawerChestTest, ALockedDrawerOpensItsOwnPanel)
{
    ObjectLayer* chest = open(AnemoneDrawer::create());
    tapDrawer(chest, 3);
    frames(1);
    // The cast gives null for a layer of another type, so it also fails if the chest itself is
    // still on top.
    EXPECT_NE(dynamic_cast<AnemoneDrawerInputBottom*>(top()), nullptr);
    tapBack();
    advance(0.2);
    tapDrawer(chest, 2);
    frames(1);
    EXPECT_NE(dynamic_cast<AnemoneDrawerInputCenter*>(top()), nullptr);

    startOver();
    chest = open(SharkDrawer::create());
    tapDrawer(chest, 1);
    frames(1);
    EXPECT_NE(dynamic_cast<SharkDrawerInputTop*>(top()), nullptr);

    startOver();
    chest = open(DoorDrawer::create());
    tapDrawer(chest, 1);
    frames(1);
    EXPECT_NE(dynamic_cast<DoorDrawerInputTop*>(top()), nullptr);
}

// Cases: the spots of the chests with bonus copies, before and after the clear; each spot shows while
// the item it was bound to is still there.
TEST_F(DrawerChestTest, AfterTheClearTheSpotsOfferTheBonusCopies)
{
    // The chest index must match create, since unlockAll() takes its conditions from the table by
    // that index. The items in taken are marked as got before the chest is built.
    struct Case {
        std::function<ObjectLayer*()> create;
        int chest;
        int drawer;
        bool cleared;
        std::vector<ItemManager::ItemType> taken;
        std::vector<std::string> shown;
    };
    // The chests use the clear in two ways. In the anemone's drawer 1 and the door's drawer 2 the
    // numbered spot itself changes to the bonus copy: with MATCH taken, item2 still shows. In the
    // door's drawer 1, item1 stays with SCISSORS and the extra spot item offers BONUS_SHOVEL: with
    // SCISSORS taken only item is left, and with both taken nothing is.
    const std::vector<Case> cases{
        {[] { return AnemoneDrawer::create(); }, 0, 1, false, {}, {"item1"}},
        {[] { return AnemoneDrawer::create(); }, 0, 1, true, {ItemManager::DRIVER_TOP}, {"item1"}},
        {[] { return AnemoneDrawer::create(); }, 0, 1, true, {ItemManager::BONUS_DRIVER_TOP}, {}},
        // Bound to the bonus copy, the spot ignores the main game's item, so nothing is offered twice.
        {[] { return AnemoneDrawer::create(); }, 0, 1, true, {}, {"item1"}},
        {[] { return DoorDrawer::create(); }, 2, 1, false, {}, {"item1"}},
        {[] { return DoorDrawer::create(); }, 2, 1, true, {ItemManager::SCISSORS}, {"item"}},
        {[] { return DoorDrawer::create(); }, 2, 1, true, {}, {"item1", "item"}},
        {[] { return DoorDrawer::create(); }, 2, 1, true, {ItemManager::SCISSORS, ItemManager::BONUS_SHOVEL}, {}},
        {[] { return DoorDrawer::create(); }, 2, 2, true, {ItemManager::MATCH}, {"item2"}},
        {[] { return DoorDrawer::create(); }, 2, 2, true, {ItemManager::BONUS_MATCH}, {}},
        {[] { return DoorDrawer::create(); }, 2, 2, false, {}, {"item2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chest " + std::to_string(c.chest) + " drawer " + std::to_string(c.drawer) +
                     (c.cleared ? " cleared" : ""));
        startOver();
        unlockAll(chests().at(static_cast<size_t>(c.chest)));
        // The clear and the taken items are set before create(), so the chest is built in that
        // state.
        if (c.cleared)
            complete(ProgressManager::GAME_CLEAR);
        for (const ItemManager::ItemType item : c.taken)
            got(item);
        ObjectLayer* chest = open(c.create());
        tapDrawer(chest, c.drawer);
        EXPECT_EQ(shownSpots(chest), c.shown);
    }
}

TEST_F(DrawerChestTest, TheBonusCopyIsWhatTheSpotGivesAfterTheClear)
{
    unlockAll(chests().at(2));
    complete(ProgressManager::GAME_CLEAR);
    // With the main game's match gone, the spot can show only if it is bound to the bonus copy,
    // and picking it up proves which item it gives.
    got(ItemManager::MATCH);
    ObjectLayer* chest = open(DoorDrawer::create());
    tapDrawer(chest, 2);
    tapView(chest, "front/item2");
    advance(0.3);
    EXPECT_TRUE(isGot(ItemManager::BONUS_MATCH));
    EXPECT_EQ(bar()->getCurrentItemCount(), 1);
}

// Cases: the fish school each chest lays; the door chest lays none and leaves the one below.
TEST_F(DrawerChestTest, EachChestLaysItsFishSchool)
{
    // A school is an area, its seconds and its scale.
    const ObjectLayer::FishSchool anemone{{320.0f, 1036.0f, 640.0f, 200.0f}, 2.0f, 0.5f};
    const ObjectLayer::FishSchool shark{{320.0f, 1020.0f, 640.0f, 180.0f}, 3.0f, 0.7f};
    open(AnemoneDrawer::create());
    EXPECT_TRUE(isFishSchool(anemone));
    open(SharkDrawer::create());
    EXPECT_TRUE(isFishSchool(shark));
    // Opened without startOver(), so that the shark's school is still there to be left alone. The
    // order of the three chests matters for this check.
    open(DoorDrawer::create());
    EXPECT_TRUE(isFishSchool(shark));
}

TEST_F(DrawerChestTest, TheDoorDrawerViewOpensTheJellyfishAndTheChest)
{
    ObjectLayer* hub = open(DoorDrawerView::create());
    ASSERT_NE(hub, nullptr);
    tapView(hub, "front/obj");
    frames(1);
    EXPECT_NE(dynamic_cast<JellyfishGreen*>(top()), nullptr);
    // The hub has to be on top again before its second zone can be tapped.
    tapBack();
    advance(0.2);
    tapView(hub, "front/drawer");
    frames(1);
    EXPECT_NE(dynamic_cast<DoorDrawer*>(top()), nullptr);
}

TEST_F(DrawerChestTest, AChestWhoseLayoutLacksADrawerIsNotBuilt)
{
    // The tables have to be swapped before create(), which reads the layout. A drawer without its
    // button makes create() return null, and the log names the layout and the drawer.
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(SharkDrawer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("SharkDrawer.csb: drawer 2 lacks its button"));
}

} // namespace
