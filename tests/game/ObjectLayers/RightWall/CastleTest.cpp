/*
 * Walks the way from the forklift door into the castle and its box by tapping views and moving a
 * test clock, then checks opacity, sounds, movies, the view stack and saved cells. Progress is the
 * shared state: use(), got() and complete() set it and the views react to it, so a test sets it
 * before opening the view it examines. Timed steps count from mark() and are checked shortly
 * before and after a limit, SLACK to either side. Table tests start a new game for each case,
 * except the fish school test, whose cases depend on the views opened before them.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/RightWall/BrideAndGroom.h"
#include "ObjectLayers/RightWall/Castle.h"
#include "ObjectLayers/RightWall/CastleBottle.h"
#include "ObjectLayers/RightWall/CastleBox.h"
#include "ObjectLayers/RightWall/DolphinView.h"
#include "ObjectLayers/RightWall/ForkliftDoor.h"
#include "ObjectLayers/RightWall/ForkliftInput.h"
#include "ObjectLayers/RightWall/JellyfishPurple.h"
#include "ObjectLayers/RightWall/MannequinWatchView.h"
#include "ObjectLayers/RightWall/WelcomBoard.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/game/ObjectLayers/RightWall/RightWallTest.h"

namespace {

using game::test::RightWallTest;

class CastleTest : public RightWallTest {
protected:
    // The door unlocked and its fork already shown, the door view opened and its door tapped open.
    static ObjectLayer* openDoor()
    {
        // Both conditions are set before the view is created. With only the first one set, opening
        // the door view would be the moment the fork starts its timed fade, and the caller would
        // get a view in mid-change.
        complete(ProgressManager::FORKLIFT_INPUT_SOLVED);
        complete(ProgressManager::FORKLIFT_DOOR_OPENED);
        ObjectLayer* door = open(ForkliftDoor::create());
        // This first tap only swings the door open. A caller that wants the castle taps
        // "front/open" a second time.
        tapView(door, "front/open");
        return door;
    }
    // A fresh game in which items are spent and the book's movie, which plays once by itself, has
    // played.
    void startAfterTheBooksMovie(const std::vector<ItemManager::ItemType>& items)
    {
        // The new game comes first, because it would wipe whatever was set before it. The movie's
        // condition matters for lists that contain BOOK: without it the castle would start the
        // movie by itself and disturb the checks on movies().
        startOver();
        complete(ProgressManager::CASTLE_MOVIE_SHOWN);
        for (const ItemManager::ItemType item : items)
            use(item);
    }
    // The castle with the octopus gone and the spear taken.
    static ObjectLayer* openCastleAfterTheSpear()
    {
        // The bandage is marked as used directly, so the octopus is already gone when the castle
        // is created and no 2.5 s fade has to be waited for.
        use(ItemManager::BANDAGE);
        got(ItemManager::SPEAR);
        return open(Castle::create());
    }
};

// Cases: the door locked; each tap zone and what it opens.
TEST_F(CastleTest, TheLockedDoorOpensItsPanelTheJellyfishAndThroughTheForkTheBoard)
{
    // The expected view is a C++ type, which a table row cannot hold, so the row keeps a pointer
    // to the matching instance of isOnTop.
    struct Case {
        const char* zone;
        bool (*opened)();
    };
    const std::vector<Case> cases{
        {"front/input", &isOnTop<ForkliftInput>},
        {"front/left", &isOnTop<JellyfishPurple>},
        {"front/fork", &isOnTop<WelcomBoard>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        startOver();
        const ObjectLayer* door = open(ForkliftDoor::create());
        EXPECT_FALSE(shown(door, "front/open"));
        EXPECT_EQ(opacityOf(door, "front/fork"), 0) << "the fork is not there yet";
        tapView(door, c.zone);
        // The tapped view is looked for one frame after the tap, not directly after it.
        frames(1);
        EXPECT_TRUE(c.opened());
    }
}

TEST_F(CastleTest, ThePanelSolvedTheForkFadesInAndTheShutDoorOpensOnATapIntoTheCastle)
{
    const ObjectLayer* door = open(ForkliftDoor::create());
    tapView(door, "front/input");
    frames(1);
    // This has to stop the test on failure: the removal below takes off whatever is on top, which
    // would otherwise be the door view itself.
    ASSERT_TRUE(isOnTop<ForkliftInput>());
    // The panel is solved and takes itself off the stack.
    complete(ProgressManager::FORKLIFT_INPUT_SOLVED);
    // The clock starts before the panel goes, because the door view reacts to coming back on top.
    // The fork waits until 1.0 s and then fades in until 2.0 s, so 1.5 s falls in the middle of
    // the fade.
    mark();
    game()->removeObjectLayer();
    EXPECT_TRUE(isComplete(ProgressManager::FORKLIFT_DOOR_OPENED)) << "at once";
    // The saved table is read as well as the condition in memory, so a change that was never
    // written out fails here.
    EXPECT_EQ(savedCell("Condition.csv", "2033", "isComplate"), "1");
    EXPECT_FALSE(shown(door, "front/input"));
    EXPECT_FALSE(takesTaps(door, "front/fork")) << "the board opens only before the panel is solved";
    ASSERT_TRUE(shown(door, "front/open"));
    // A shut door is a visible widget with opacity 0. It must stay visible to receive the tap that
    // opens it, so shown() alone cannot tell shut from open; the opacity does.
    EXPECT_EQ(opacityOf(door, "front/open"), 0) << "shut";
    advanceTo(1.0 - SLACK);
    EXPECT_EQ(opacityOf(door, "front/fork"), 0);
    advanceTo(1.5);
    EXPECT_GT(opacityOf(door, "front/fork"), 0);
    EXPECT_LT(opacityOf(door, "front/fork"), 255);
    advanceTo(2.0 + SLACK);
    EXPECT_EQ(opacityOf(door, "front/fork"), 255);

    for (const char* behind : {"front/item", "front/animal", "front/obj", "front/fish"})
        EXPECT_FALSE(shown(door, behind)) << behind << " behind the shut door";
    tapView(door, "front/open");
    EXPECT_EQ(opacityOf(door, "front/open"), 255);
    EXPECT_EQ(effectCount("door_open.mp3"), 1);
    EXPECT_TRUE(shown(door, "front/item"));
    EXPECT_TRUE(shown(door, "front/animal"));
    // The opening tap pushes no view: the stack still holds the door view and the one layer
    // beneath it.
    EXPECT_EQ(stackSize(), 2u);
    tapView(door, "front/open");
    frames(1);
    EXPECT_TRUE(isOnTop<Castle>());
    // The second tap enters the castle without sounding the door again, so the count stays at one.
    EXPECT_EQ(effectCount("door_open.mp3"), 1);

    // The door stands open until the view goes; the next visit finds it shut, the fork in place.
    tapBack();
    advance(0.3);
    // Coming back from the castle uncovers the same view object, which kept its open door. Only a
    // newly created view starts shut.
    EXPECT_EQ(opacityOf(door, "front/open"), 255);
    tapBack();
    advance(0.3);
    door = open(ForkliftDoor::create());
    EXPECT_EQ(opacityOf(door, "front/open"), 0);
    EXPECT_EQ(opacityOf(door, "front/fork"), 255);
    // Two seconds cover the whole time the first fade took, so a fade that wrongly started again
    // from 0 would be noticed at the end or by the check before it.
    advance(2.0);
    EXPECT_EQ(opacityOf(door, "front/fork"), 255);
}

// Cases: what lies behind the open door as the castle changes.
TEST_F(CastleTest, TheOpenDoorShowsWhatLiesBehindItByState)
{
    struct Case {
        const char* name;
        std::function<void()> state;
        std::set<std::string> shown;
    };
    // Whole sets are compared, so a node that shows too much fails just like one that is missing.
    // The states build on each other: the octopus hides "animal" when it goes, the taken spear
    // hides "item", the bride adds "obj" and the book adds "fish".
    const std::vector<Case> cases{
        {"new castle", [] {}, {"item", "animal"}},
        {"octopus gone", [] { use(ItemManager::BANDAGE); }, {"item"}},
        {"spear taken",
         [] {
             use(ItemManager::BANDAGE);
             got(ItemManager::SPEAR);
         },
         {}},
        {"bride placed",
         [] {
             use(ItemManager::BANDAGE);
             got(ItemManager::SPEAR);
             use(ItemManager::BRIDE);
         },
         {"obj"}},
        {"book given",
         [] {
             use(ItemManager::BANDAGE);
             got(ItemManager::SPEAR);
             use(ItemManager::BRIDE);
             use(ItemManager::BOOK);
         },
         {"obj", "fish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // The state is set between the new game, which would erase it, and the opening of the
        // door, which shows it.
        c.state();
        const ObjectLayer* door = openDoor();
        EXPECT_EQ(shownAmong(door, "front", {"item", "animal", "obj", "fish"}), c.shown);
    }
}

// Cases: the castle as the story goes on: its zoom, the anchors, the bride, the fish and the octopus.
TEST_F(CastleTest, TheCastleShowsItsStateAndZooms)
{
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> used;
        float scale;
        float y;
        std::set<std::string> shown;
        bool octopus;
    };
    // Anchors are shown by how many are used, not by which: ANCHOR_2 alone shows "obj1", and
    // "obj2" needs both. Placing the bride changes the scale from 1.205 to 1.138 and y to 378, and
    // giving the book then moves only y, to 368.5.
    const std::vector<Case> cases{
        {"new castle", {}, 1.205f, 368.0f, {}, true},
        {"one anchor", {ItemManager::ANCHOR_2}, 1.205f, 368.0f, {"obj1"}, true},
        {"both anchors", {ItemManager::ANCHOR_1, ItemManager::ANCHOR_2}, 1.205f, 368.0f, {"obj1", "obj2"}, true},
        {"octopus gone", {ItemManager::BANDAGE}, 1.205f, 368.0f, {}, false},
        {"bride placed", {ItemManager::BANDAGE, ItemManager::BRIDE}, 1.138f, 378.0f, {"obj"}, false},
        {"book given", {ItemManager::BANDAGE, ItemManager::BRIDE, ItemManager::BOOK}, 1.138f, 368.5f,
         {"obj", "fish"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAfterTheBooksMovie(c.used);
        const ObjectLayer* castle = open(Castle::create());
        EXPECT_FLOAT_EQ(viewNode(castle, "front")->getScale(), c.scale);
        EXPECT_FLOAT_EQ(viewNode(castle, "front")->getPositionY(), c.y);
        // The spear's node is left out of this set because it shows in all of these cases; it gets
        // its own check below.
        EXPECT_EQ(shownAmong(castle, "front", {"obj1", "obj2", "obj", "fish"}), c.shown);
        EXPECT_EQ(opacityOf(castle, "front/animal"), c.octopus ? 255 : 0);
        EXPECT_TRUE(shown(castle, "front/item")) << "the spear shows until it is taken";
        // Being visible and being tappable are separate here. While the octopus sits there the
        // spear can be seen but ignores taps, so it cannot be taken past the octopus.
        EXPECT_EQ(takesTaps(castle, "front/item"), !c.octopus) << "but is free only once the octopus has gone";
    }
}

// Cases: no item and another item than the bandage.
TEST_F(CastleTest, TheOctopusRefusesTheVisitorWithoutTheBandage)
{
    // ItemType{0} stands for an empty selection, and select() is skipped for it. BOOK shows that a
    // wrong item is treated exactly like none.
    for (const ItemManager::ItemType selected : {ItemManager::ItemType{0}, ItemManager::BOOK}) {
        SCOPED_TRACE(selected);
        startOver();
        if (selected != 0)
            select(selected);
        // The castle is entered through the door instead of being opened directly, so that there
        // is a view below it for the visitor to be put back to.
        const ObjectLayer* door = openDoor();
        tapView(door, "front/open");
        frames(1);
        const ObjectLayer* castle = top();
        ASSERT_TRUE(isOnTop<Castle>());
        tapView(castle, "front/animal");
        const eng::ParticleSystem* cloud = particleOf(castle, "smoke.plist");
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(cloud->getPosition(), (eng::Vec2{320.0f, 368.0f}));
        EXPECT_FLOAT_EQ(cloud->getScale(), 0.8f);
        EXPECT_EQ(cloud->getLocalZOrder(), 100);
        EXPECT_EQ(effectCount("powerdown07.mp3"), 1);
        EXPECT_FLOAT_EQ(lastGain("powerdown07.mp3"), 0.5f);
        EXPECT_EQ(blockerCount(), 1);
        // The two steps straddle the limit: the first ends at 2.0 - SLACK with the castle still on
        // top, the second at 2.0 + SLACK with the castle gone.
        advance(2.0 - SLACK);
        EXPECT_EQ(top(), castle);
        advance(2 * SLACK);
        EXPECT_EQ(top(), door) << "put back to the forklift door";
        advance(0.5);
        EXPECT_EQ(blockerCount(), 0);
        // A refusal must leave the progress alone: the bandage stays unused and the octopus can
        // still be driven away later.
        EXPECT_FALSE(isUsed(ItemManager::BANDAGE));
        EXPECT_TRUE(movies().empty());
    }
}

TEST_F(CastleTest, TheBandageDrivesTheOctopusAwayAndFreesTheSpearBelowIt)
{
    select(ItemManager::BANDAGE);
    const ObjectLayer* castle = open(Castle::create());
    // From the tap on, "front/action_" fades in until 1.0 s, holds until 1.5 s and fades out
    // together with the octopus until 2.5 s. The sound and the freed spear come at that end, so
    // the samples at 0.5 s and 2.0 s lie in the middle of the two fades.
    mark();
    tapView(castle, "front/animal");
    // The item is spent and saved at the tap, before the animation runs, while the spear stays
    // locked until the animation ends.
    EXPECT_TRUE(isUsed(ItemManager::BANDAGE));
    EXPECT_EQ(savedCell("Item.csv", "1020", "isUse"), "1");
    EXPECT_EQ(blockerCount(), 1);
    EXPECT_EQ(effectCount("powerdown07.mp3"), 0);

    advanceTo(0.5);
    EXPECT_GT(opacityOf(castle, "front/action_"), 0);
    EXPECT_LT(opacityOf(castle, "front/action_"), 255);
    advanceTo(1.0 + SLACK);
    EXPECT_EQ(opacityOf(castle, "front/action_"), 255);
    advanceTo(1.5 - SLACK);
    EXPECT_EQ(opacityOf(castle, "front/action_"), 255) << "held for 0.5 s";
    EXPECT_EQ(opacityOf(castle, "front/animal"), 255);
    advanceTo(2.0);
    EXPECT_GT(opacityOf(castle, "front/animal"), 0);
    EXPECT_LT(opacityOf(castle, "front/animal"), 255);
    EXPECT_TRUE(effectTimes("greate.mp3").empty());
    EXPECT_FALSE(takesTaps(castle, "front/item"));
    advanceTo(2.5 + SLACK);
    EXPECT_EQ(opacityOf(castle, "front/action_"), 0);
    EXPECT_EQ(opacityOf(castle, "front/animal"), 0);
    ASSERT_EQ(effectTimes("greate.mp3").size(), 1u);
    EXPECT_NEAR(effectTimes("greate.mp3")[0], 2.5, SLACK);
    EXPECT_TRUE(takesTaps(castle, "front/item"));
    EXPECT_EQ(blockerCount(), 0);

    // A tap where the octopus sat reaches the spear below; the empty place itself does nothing.
    tapView(castle, "front/animal");
    advance(0.3);
    EXPECT_TRUE(isGot(ItemManager::SPEAR));
    // With the spear still there, this tap must start neither a movie nor the refusal. The movies
    // belong to the state after the spear is taken.
    EXPECT_TRUE(movies().empty());
    EXPECT_EQ(effectCount("powerdown07.mp3"), 0);
}

// Cases: the state after the spear; the movie the octopus's place plays and the view that follows it.
TEST_F(CastleTest, TheOctopussPlacePlaysTheMovieOfTheStateAndLeadsOn)
{
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> used;
        std::string movie;
        bool (*next)();
    };
    // The same spot gives three results: without the book it leads to the dolphin, with a
    // different movie once the bride is placed, and with the book it leads to the couple.
    const std::vector<Case> cases{
        {"the spear taken", {}, "ver1.mp4", &isOnTop<DolphinView>},
        {"the bride placed", {ItemManager::BRIDE}, "ver1.5.mp4", &isOnTop<DolphinView>},
        {"the book given", {ItemManager::BRIDE, ItemManager::BOOK}, "ver2.mp4", &isOnTop<BrideAndGroom>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAfterTheBooksMovie(c.used);
        const ObjectLayer* castle = openCastleAfterTheSpear();
        // The castle has to be silent before the tap, otherwise a movie it started by itself could
        // pass for the one the tap plays.
        ASSERT_TRUE(movies().empty());
        tapView(castle, "front/animal");
        EXPECT_EQ(movies(), std::vector<std::string>{c.movie});
        EXPECT_GT(blockerCount(), 0);
        advance(2.0 - SLACK);
        EXPECT_EQ(top(), castle);
        // The next view arrives at 2 s while the movie still covers the screen, so the change is
        // not seen. The last step below ends at 2.0 + 3.0 s plus SLACK, just after the overlay's 5
        // s.
        advance(2 * SLACK);
        EXPECT_TRUE(c.next()) << "pushed under the movie";
        EXPECT_EQ(movies(), std::vector<std::string>{c.movie});
        advance(3.0);
        EXPECT_TRUE(movies().empty()) << "the overlay stays 5 s";
        EXPECT_EQ(blockerCount(), 0);
    }
}

TEST_F(CastleTest, BackAfterTheBookTheCastlePlaysItsMovieOnceByItself)
{
    // Bride and book are spent but CASTLE_MOVIE_SHOWN is left unset, which is the combination that
    // makes the castle start its movie on opening.
    use(ItemManager::BRIDE);
    use(ItemManager::BOOK);
    mark();
    const ObjectLayer* castle = openCastleAfterTheSpear();
    // The condition is set when the castle opens, before the movie begins at 0.5 s, so the movie
    // is already counted as shown by then.
    EXPECT_TRUE(isComplete(ProgressManager::CASTLE_MOVIE_SHOWN)) << "at once";
    EXPECT_EQ(savedCell("Condition.csv", "2043", "isComplate"), "1");
    expectTheBooksMovie(0.5, castle);

    tapBack();
    advance(0.3);
    ASSERT_EQ(top(), castle);
    // Three seconds are well past the 0.5 s delay of the first showing, so a second start would be
    // on screen or would have changed the top view.
    advance(3.0);
    EXPECT_EQ(top(), castle) << "once in the whole game";
    EXPECT_TRUE(movies().empty());
}

// Cases: either order of the anchors.
TEST_F(CastleTest, TheBoxTakesBothAnchorsInEitherOrderThenOpensWithTheHandle)
{
    const std::vector<std::vector<ItemManager::ItemType>> orders{
        {ItemManager::ANCHOR_1, ItemManager::ANCHOR_2},
        {ItemManager::ANCHOR_2, ItemManager::ANCHOR_1},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        startOver();
        const ObjectLayer* box = open(CastleBox::create());
        EXPECT_FALSE(shown(box, "front/item"));
        tapView(box, "front");
        EXPECT_EQ(opacityOf(box, "front/open"), 0) << "a plain tap opens no empty box";

        // Whichever anchor comes first fills "front/1", and the second fills "front/2". The order
        // is the only difference between the two passes.
        select(order[0]);
        tapView(box, "front");
        EXPECT_TRUE(isUsed(order[0]));
        EXPECT_EQ(effectCount("greate.mp3"), 1);
        EXPECT_EQ(blockerCount(), 1);
        advance(1.0 + SLACK);
        EXPECT_EQ(opacityOf(box, "front/1"), 255);
        EXPECT_EQ(opacityOf(box, "front/2"), 0);
        EXPECT_EQ(blockerCount(), 0);

        select(order[1]);
        // The times below count from the second anchor: it is in place at 1.0 s, the box starts to
        // open with its sound at 1.5 s, and box and handle are fully opaque at 2.5 s.
        mark();
        tapView(box, "front");
        EXPECT_TRUE(isUsed(order[1]));
        // Two blockers overlap because placing the anchor and the opening that follows each hold
        // one, which keeps taps away until the later one ends.
        EXPECT_EQ(blockerCount(), 2) << "the use, and the opening's 2.5 s";
        advanceTo(1.0 + SLACK);
        EXPECT_EQ(opacityOf(box, "front/2"), 255);
        EXPECT_FALSE(shown(box, "front/item"));
        advanceTo(1.5 - SLACK);
        EXPECT_TRUE(effectTimes("door_close_light.m4a").empty());
        advanceTo(1.5 + SLACK);
        EXPECT_EQ(effectTimes("door_close_light.m4a").size(), 1u);
        EXPECT_TRUE(shown(box, "front/item"));
        advanceTo(2.5 + SLACK);
        EXPECT_EQ(opacityOf(box, "front/open"), 255);
        EXPECT_EQ(opacityOf(box, "front/item"), 255);
        EXPECT_EQ(blockerCount(), 0);
        tapView(box, "front/item");
        advance(0.3);
        EXPECT_TRUE(isGot(ItemManager::DRIVER_HANDLE));

        // The castle sees both anchors from its next refresh.
        bar()->closeItemViewLayer();
        // Taking the handle brought up the item view; it is closed and given time to go before the
        // castle is opened.
        advance(0.5);
        const ObjectLayer* castle = open(Castle::create());
        EXPECT_TRUE(shown(castle, "front/obj1"));
        EXPECT_TRUE(shown(castle, "front/obj2"));
    }
}

TEST_F(CastleTest, InALaterVisitTheBoxIsShutAndOpensWithAPlainTap)
{
    // The anchors are kept between visits but the open box is not. Both anchors stand at full
    // opacity at once, and the box waits for a tap.
    use(ItemManager::ANCHOR_1);
    use(ItemManager::ANCHOR_2);
    const ObjectLayer* box = open(CastleBox::create());
    EXPECT_EQ(opacityOf(box, "front/1"), 255);
    EXPECT_EQ(opacityOf(box, "front/2"), 255);
    EXPECT_EQ(opacityOf(box, "front/open"), 0);
    EXPECT_FALSE(shown(box, "front/item"));
    tapView(box, "front");
    // No time passes between the tap and this check: a plain tap opens the box immediately,
    // without the 1.5 s wait and fade that follow the second anchor.
    EXPECT_EQ(opacityOf(box, "front/open"), 255);
    EXPECT_TRUE(shown(box, "front/item"));
    EXPECT_EQ(effectCount("door_close_light.m4a"), 1);
    tapView(box, "front/open");
    EXPECT_EQ(effectCount("door_close_light.m4a"), 1) << "an open box stays open";
}

// Cases: before and after the clear, with the handle or its bonus copy got; the spot shows exactly
// while the item it is bound to is still there.
TEST_F(CastleTest, TheBoxOffersTheHandleOrAfterTheClearItsBonusCopy)
{
    struct Case {
        const char* name;
        bool cleared;
        std::vector<ItemManager::ItemType> taken;
        bool shown;
        ItemManager::ItemType given;
    };
    // Before the clear the spot is bound to DRIVER_HANDLE, afterwards to BONUS_DRIVER_HANDLE. That
    // is why a handle taken earlier hides the spot in the second case but not in the third. The
    // zero item only fills the row where nothing is offered.
    const std::vector<Case> cases{
        {"before the clear", false, {}, true, ItemManager::DRIVER_HANDLE},
        {"before the clear, taken", false, {ItemManager::DRIVER_HANDLE}, false, ItemManager::ItemType{0}},
        {"after the clear", true, {ItemManager::DRIVER_HANDLE}, true, ItemManager::BONUS_DRIVER_HANDLE},
        {"after the clear, the copy taken", true, {ItemManager::BONUS_DRIVER_HANDLE}, false, ItemManager::ItemType{0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        use(ItemManager::ANCHOR_1);
        use(ItemManager::ANCHOR_2);
        if (c.cleared)
            complete(ProgressManager::GAME_CLEAR);
        for (const ItemManager::ItemType item : c.taken)
            got(item);
        const ObjectLayer* box = open(CastleBox::create());
        tapView(box, "front");
        ASSERT_EQ(shown(box, "front/item"), c.shown);
        if (!c.shown)
            continue;
        tapView(box, "front/item");
        advance(0.3);
        EXPECT_TRUE(isGot(c.given));
        // The item lands in the first of six slots and the others stay empty. In the cleared case
        // the handle got earlier does not appear beside its copy.
        EXPECT_EQ(slotItems(), (std::vector<int>{c.given, 0, 0, 0, 0, 0}));
    }
}

// Cases: the castle's school; the door, the box and the pictures leave the one below.
TEST_F(CastleTest, OnlyTheCastleLaysAFishSchool)
{
    const ObjectLayer::FishSchool mannequin{{570.0f, 1020.0f, 150.0f, 230.0f}, 2.0f, 0.5f};
    const ObjectLayer::FishSchool castle{{320.0f, 620.0f, 120.0f, 120.0f}, 1.0f, 0.2f};
    // This view lays a school that differs from the castle's, so a view that leaves the school
    // alone can be told from one that lays its own.
    open(MannequinWatchView::create());
    ASSERT_TRUE(isFishSchool(mannequin));
    // The order of the rows matters, as nothing is reset between them. The three before the castle
    // must keep the mannequin school, and the two after it must keep the castle's.
    const std::vector<std::pair<std::function<ObjectLayer*()>, ObjectLayer::FishSchool>> cases{
        {[] { return ForkliftDoor::create(); }, mannequin},
        {[] { return JellyfishPurple::create(); }, mannequin},
        {[] { return WelcomBoard::create(); }, mannequin},
        {[] { return Castle::create(); }, castle},
        {[] { return CastleBox::create(); }, castle},
        {[] { return CastleBottle::create(); }, castle},
    };
    for (const auto& [create, school] : cases) {
        const ObjectLayer* view = open(create());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(isFishSchool(school)) << view->getChildren().front()->getName();
    }
}

} // namespace
