/*
 * Drives the views of the shark corner with taps and a stepped clock, and checks what opens, what
 * shows, when effects start and which matches are spent. The tests set up items and progress
 * before they create a view, since what it shows depends on that state. Several table tests call
 * startOver before each case, so that one case's items and progress do not reach the next.
 * Timelines are checked a little before and a little after a moment, with SLACK as the margin.
 * SharkActionTest adds a flight that lies over an open shark view.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/RightWall/CeilingHole.h"
#include "ObjectLayers/RightWall/MannequinWatch.h"
#include "ObjectLayers/RightWall/MannequinWatchView.h"
#include "ObjectLayers/RightWall/Shark.h"
#include "ObjectLayers/RightWall/SharkAction.h"
#include "ObjectLayers/RightWall/SharkDrawer.h"
#include "ObjectLayers/RightWall/SharkDrawerView.h"
#include "ObjectLayers/RightWall/WhaleOnTv.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/game/ObjectLayers/RightWall/RightWallTest.h"

namespace {

using game::test::RightWallTest;

class SharkCornerTest : public RightWallTest {
protected:
    // The sparks that the fuse handler adds to the shark's "front"; null when there are none.
    static const eng::ParticleSystem* fuseSpark(const ObjectLayer* shark)
    {
        // The search covers only direct children of "front" and goes by file name, because the
        // spark is added at run time and has no path in the layout.
        return particleOf(viewNode(shark, "front"), "spark.plist");
    }
};

// Cases: every tap zone of the hub, the shark and the mannequin.
TEST_F(SharkCornerTest, EachTapZoneOpensItsView)
{
    struct Case {
        // A function rather than a finished layer, so that the view is built after startOver and
        // not while the table is filled.
        std::function<ObjectLayer*()> create;
        const char* zone;
        // The expected class is a template argument of isOnTop, so each row carries the address of
        // its own instantiation.
        bool (*opened)();
    };
    const std::vector<Case> cases{
        {[] { return SharkDrawerView::create(); }, "front/tv", &isOnTop<SharkDrawer>},
        {[] { return SharkDrawerView::create(); }, "front/obj", &isOnTop<MannequinWatchView>},
        {[] { return SharkDrawerView::create(); }, "front/whale", &isOnTop<WhaleOnTv>},
        {[] { return SharkDrawerView::create(); }, "front/shark", &isOnTop<Shark>},
        {[] { return Shark::create(); }, "front/drawer", &isOnTop<SharkDrawer>},
        {[] { return Shark::create(); }, "front/whale", &isOnTop<WhaleOnTv>},
        {[] { return MannequinWatchView::create(); }, "front/obj", &isOnTop<MannequinWatch>},
    };
    for (const Case& c : cases) {
        startOver();
        ObjectLayer* view = open(c.create());
        ASSERT_NE(view, nullptr);
        // Two views have a "front/whale" and two a "front/obj", so the trace needs the name of the
        // view's first child as well as the zone.
        SCOPED_TRACE(view->getChildren().front()->getName() + " " + c.zone);
        tapView(view, c.zone);
        frames(1);
        EXPECT_TRUE(c.opened());
        // Three layers mean that the tap opened one view; a second one opened by the same tap
        // would make four.
        EXPECT_EQ(stackSize(), 3u);
    }
}

// Cases: the states the corner passes through; the shark in the hub and in its own view, and the
// markers of the whale's piece in both.
TEST_F(SharkCornerTest, TheSharkAndTheMarkersShowFromTheState)
{
    struct Case {
        const char* name;
        // Runs after startOver and before the views are created, so both views are built from the
        // same state.
        std::function<void()> state;
        bool sharkInHub;
        // In its own view the shark is made transparent rather than hidden: a hidden node would
        // take no taps, and this one has to.
        bool sharkOpaque;
        bool markers;
    };
    const std::vector<Case> cases{
        {"new game", [] {}, true, true, false},
        {"match spent", [] { use(ItemManager::MATCH); }, false, false, false},
        {"match spent, then cleared",
         [] {
             use(ItemManager::MATCH);
             complete(ProgressManager::GAME_CLEAR);
         },
         true, true, true},
        {"cleared, the whale's piece found",
         [] {
             use(ItemManager::MATCH);
             complete(ProgressManager::GAME_CLEAR);
             // Bonus pieces are kept as items too, so the piece's BonusListLayer number is cast to
             // an ItemType.
             got(static_cast<ItemManager::ItemType>(BonusListLayer::WHALE_ON_TV));
         },
         true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        c.state();
        const ObjectLayer* hub = open(SharkDrawerView::create());
        EXPECT_EQ(shown(hub, "front/shark"), c.sharkInHub);
        EXPECT_EQ(shown(hub, "front/rabbit"), c.markers);
        // Opened over the hub without startOver, so the second half of the case sees the same
        // items and progress.
        const ObjectLayer* shark = open(Shark::create());
        EXPECT_EQ(opacityOf(shark, "front/obj"), c.sharkOpaque ? 255 : 0);
        EXPECT_TRUE(takesTaps(shark, "front/obj")) << "the shark's place always takes the match";
        EXPECT_EQ(shown(shark, "front/rabbit"), c.markers);
    }
}

// Cases: the hub and the shark view share the rule, before and after the clear.
TEST_F(SharkCornerTest, TheSparksStartAgainEvery15SecondsUntilTheClear)
{
    for (const bool cleared : {false, true}) {
        for (const bool hub : {true, false}) {
            SCOPED_TRACE(std::string(hub ? "hub" : "shark") + (cleared ? ", cleared" : ""));
            startOver();
            if (cleared)
                complete(ProgressManager::GAME_CLEAR);
            // The explicit template argument gives both branches the same pointer type, which the
            // conditional operator needs.
            const ObjectLayer* view =
                hub ? open<ObjectLayer>(SharkDrawerView::create()) : open<ObjectLayer>(Shark::create());
            for (const char* side : {"front/left", "front/right"}) {
                const eng::ParticleSystem* sparks = particle(view, side);
                ASSERT_NE(sparks, nullptr);
                // Later counts are compared with this one, so restarts made while the view was
                // being opened do not matter.
                const unsigned start = sparks->getRestartCount();
                EXPECT_EQ(sparks->isActive(), !cleared);
                // Two frames short of 1.5 s nothing may have restarted; the two frames after it
                // complete the first period, and the next 1.5 s the second. Before the clear the
                // count thus goes start, start + 1, start + 2, and after it stays at start.
                advance(1.5 - 2 * FRAME);
                EXPECT_EQ(sparks->getRestartCount(), start);
                advance(2 * FRAME);
                EXPECT_EQ(sparks->getRestartCount(), start + (cleared ? 0 : 1));
                advance(1.5);
                EXPECT_EQ(sparks->getRestartCount(), start + (cleared ? 0 : 2));
                EXPECT_EQ(sparks->isActive(), !cleared);
            }
        }
    }
}

TEST_F(SharkCornerTest, TheHubsBubblesRemoveThemselvesWhenTheyEnd)
{
    const ObjectLayer* hub = open(SharkDrawerView::create());
    const eng::ParticleSystem* bubbles = particle(hub, "front/particle");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_TRUE(bubbles->isAutoRemoveOnFinish());
    advance(bubbles->getDuration() + 2 * FRAME);
    // The node is looked up again by its path, because the pointer taken above must not be used
    // once the system has removed itself.
    EXPECT_EQ(viewNode(hub, "front/particle"), nullptr);
}

TEST_F(SharkCornerTest, TheMatchOnTheFuseSparksAndTheFlightOpens3SecondsLater)
{
    select(ItemManager::MATCH);
    const ObjectLayer* shark = open(Shark::create());
    // Set right before the tap, so the times below count from the lighting of the fuse.
    mark();
    tapView(shark, "front/obj");
    EXPECT_TRUE(isUsed(ItemManager::MATCH));
    // The spent match is already in the saved table right after the tap, 3 s before the flight
    // opens.
    EXPECT_EQ(savedCell("Item.csv", "1005", "isUse"), "1");
    EXPECT_EQ(slotItems(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(effectTimes("fuse.mp3").size(), 1u);
    EXPECT_FLOAT_EQ(lastGain("fuse.mp3"), 1.0f);
    EXPECT_EQ(blockerCount(), 1);

    advanceTo(0.1 - SLACK);
    EXPECT_EQ(fuseSpark(shark), nullptr);
    advanceTo(0.1 + SLACK);
    const eng::ParticleSystem* spark = fuseSpark(shark);
    ASSERT_NE(spark, nullptr);
    // The position is relative to "front", the spark's parent.
    EXPECT_EQ(spark->getPosition(), (eng::Vec2{98.0f, 300.0f}));
    EXPECT_FLOAT_EQ(spark->getScale(), 0.3f);
    EXPECT_EQ(spark->getLocalZOrder(), 100);
    EXPECT_TRUE(spark->isActive());
    // The spark appears at 0.1 s, so its 1.5 s of emission end at 1.6 s and its 2 s of life at 2.1
    // s. In between it is still a child of "front" but inactive, which lets the last particles
    // fade.
    advanceTo(1.6 + SLACK);
    EXPECT_FALSE(spark->isActive()) << "it stops emitting after 1.5 s";
    ASSERT_NE(fuseSpark(shark), nullptr);
    advanceTo(2.1 + SLACK);
    EXPECT_EQ(fuseSpark(shark), nullptr) << "and goes after 2 s";

    advanceTo(3.0 - SLACK);
    EXPECT_EQ(top(), shark);
    EXPECT_EQ(blockerCount(), 1) << "the fuse blocks taps while it burns";
    advanceTo(3.0 + SLACK);
    EXPECT_TRUE(isOnTop<SharkAction>());
    // The shark below is already transparent when the flight covers it, not only when the flight
    // closes.
    EXPECT_EQ(opacityOf(shark, "front/obj"), 0);
}

// Cases: either match, before and after the clear, and after the flight's bonus piece was found. The
// match is spent; the bonus match only once the piece is found, so a missed piece can be tried for
// again. Without a match nothing happens.
TEST_F(SharkCornerTest, TheFuseSpendsTheSelectedMatchOnceItsFlightHasNothingLeftToGive)
{
    struct Case {
        const char* name;
        bool cleared;
        bool pieceFound;
        ItemManager::ItemType selected;
        // Whether the tap lights the fuse at all; the sound, the tap blocker and the flight go
        // together with it.
        bool lights;
        // Items that must be used right after the first tap. When the fuse lights and this list is
        // empty, the selected match stays and the second tap must light the fuse again.
        std::vector<ItemManager::ItemType> spent;
        std::vector<ItemManager::ItemType> kept;
    };
    const std::vector<Case> cases{
        {"the match", false, false, ItemManager::MATCH, true, {ItemManager::MATCH}, {ItemManager::BONUS_MATCH}},
        {"the bonus match, the piece still hidden", true, false, ItemManager::BONUS_MATCH, true, {},
         {ItemManager::BONUS_MATCH}},
        {"the bonus match, the piece found", true, true, ItemManager::BONUS_MATCH, true, {ItemManager::BONUS_MATCH}, {}},
        {"a match kept for after the clear", true, false, ItemManager::MATCH, true, {ItemManager::MATCH},
         {ItemManager::BONUS_MATCH}},
        {"another item", false, false, ItemManager::BOOK, false, {}, {ItemManager::BOOK, ItemManager::MATCH}},
        {"nothing selected", false, false, ItemManager::ItemType{0}, false, {}, {ItemManager::MATCH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.cleared)
            complete(ProgressManager::GAME_CLEAR);
        if (c.pieceFound)
            got(static_cast<ItemManager::ItemType>(BonusListLayer::SHARK_ACTION));
        // The ordinary match is gone before the bonus match is selected, so that the bonus match
        // is the one in the first slot, as checked below.
        if (c.selected == ItemManager::BONUS_MATCH)
            use(ItemManager::MATCH);
        // ItemType 0 stands for no selection here, so nothing is put in hand.
        if (c.selected != 0)
            select(c.selected);
        const ObjectLayer* shark = open(Shark::create());
        tapView(shark, "front/obj");
        for (const ItemManager::ItemType item : c.spent)
            EXPECT_TRUE(isUsed(item)) << item;
        for (const ItemManager::ItemType item : c.kept)
            EXPECT_FALSE(isUsed(item)) << item;
        EXPECT_EQ(effectCount("fuse.mp3"), c.lights ? 1 : 0);
        EXPECT_EQ(blockerCount(), c.lights ? 1 : 0);
        advance(3.1);
        EXPECT_EQ(isOnTop<SharkAction>(), c.lights);
        if (!c.lights)
            continue;

        // The flight over, the fuse lights again only with a match still in the bar.
        advance(26.0);
        // The flight opened 3 s after the tap and closes 25.5 s later, at 28.5 s. The clock is now
        // at 3.1 + 26.0 = 29.1 s, so the shark is on top again.
        ASSERT_EQ(top(), shark);
        const bool matchLeft = c.spent.empty();
        // For the bonus match with its piece still hidden, the first slot holds it, the second tap
        // opens another flight and the fuse has sounded twice. In the other lit cases the slots
        // are empty and the count stays at 1.
        EXPECT_EQ(slotItems(), (std::vector<int>{matchLeft ? c.selected : 0, 0, 0, 0, 0, 0}));
        tapView(shark, "front/obj");
        advance(3.1);
        EXPECT_EQ(isOnTop<SharkAction>(), matchLeft);
        EXPECT_EQ(effectCount("fuse.mp3"), matchLeft ? 2 : 1);
    }
}

// The shark view below the flight: before the clear it shows the shark gone when the flight ends.
class SharkActionTest : public SharkCornerTest {
protected:
    // Leaves the shark view open with the flight over it and the mark set between the two, so
    // flight times do not include the opening of the shark. The match is used up front, as it
    // would be after lighting the fuse.
    void openFlight(bool cleared)
    {
        use(ItemManager::MATCH);
        if (cleared)
            complete(ProgressManager::GAME_CLEAR);
        shark = open(Shark::create());
        mark();
        flight = open(SharkAction::create());
        ASSERT_NE(flight, nullptr);
    }
    // Those of the pictures "2" to "5" that are shown.
    std::set<std::string> shownPictures() const
    {
        return shownAmong(flight, "", {"2", "3", "4", "5"});
    }

    const ObjectLayer* shark = nullptr;
    // Set by openFlight and valid while the layer is open; a test that starts over has to call
    // openFlight again before using either pointer.
    const ObjectLayer* flight = nullptr;
};

TEST_F(SharkActionTest, TheFlightFollowsItsTimelineToItsCloseAt255Seconds)
{
    openFlight(false);
    const eng::Node* black = viewNode(flight, "black");
    EXPECT_EQ(black->getOpacity(), 255);
    advanceTo(1.0 - SLACK);
    EXPECT_EQ(black->getOpacity(), 255);
    advanceTo(1.5 - SLACK);
    EXPECT_EQ(viewNode(flight, "front/obj")->getPosition(), (eng::Vec2{320.0f, 300.0f})) << "not off yet";
    advanceTo(1.5 + SLACK);
    EXPECT_EQ(black->getOpacity(), 0) << "the black fades out from 1 s to 1.5 s";

    // Cases: each step's picture shows behind a fully black cover, after the flyer of the step before
    // has landed.
    struct Step {
        double at;
        std::set<std::string> shown;
        const char* landed;
        eng::Vec2 target;
    };
    // Read before the second flyer sets off, because its target keeps this height: it only moves
    // sideways, to x = 680.
    const float y2 = viewNode(flight, "2/obj")->getPositionY();
    const std::vector<Step> steps{
        {5.2, {"2"}, "front/obj", {741.0f, 716.0f}},
        {9.9, {"2", "3"}, "2/obj", {680.0f, y2}},
        {14.6, {"2", "3", "4"}, "3/obj", {753.0f, 616.0f}},
        {18.8, {"2", "3", "4", "5"}, "4/obj", viewNode(flight, "4/moon")->getPosition()},
    };
    // Empty at first, since none of the four pictures shows before 5.2 s. After each step it holds
    // that step's set, which must still be unchanged just before the next one.
    std::set<std::string> before;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        advanceTo(step.at - SLACK);
        EXPECT_EQ(black->getOpacity(), 255);
        EXPECT_EQ(shownPictures(), before);
        advanceTo(step.at + SLACK);
        EXPECT_EQ(shownPictures(), step.shown);
        EXPECT_EQ(black->getOpacity(), 255);
        EXPECT_EQ(viewNode(flight, step.landed)->getPosition(), step.target);
        before = step.shown;
    }
    // The product is about 0.222, so the flyer ends at less than a quarter of its size. A missed
    // or an extra shrink would change it by about 0.001, well over the tolerance.
    EXPECT_NEAR(viewNode(flight, "4/obj")->getScale(), std::pow(0.995, 300), 1e-4) << "300 shrinks of 0.5 %";
    EXPECT_FALSE(shown(flight, "2/bonus")) << "no piece before the clear";

    // Only picture "5" is taken away at 24.5 s; the earlier ones stay shown under the black cover.
    advanceTo(24.5 + SLACK);
    EXPECT_EQ(shownPictures(), (std::set<std::string>{"2", "3", "4"}));
    advanceTo(25.0 - SLACK);
    EXPECT_EQ(black->getOpacity(), 255) << "the screen stays black";
    EXPECT_GT(blockerCount(), 0);
    // Taps are let through half a second before the flight closes itself, so the blocker goes
    // first and the layer later.
    advanceTo(25.0 + SLACK);
    EXPECT_EQ(blockerCount(), 0);
    advanceTo(25.5 - SLACK);
    EXPECT_EQ(top(), flight);
    advanceTo(25.5 + SLACK);
    EXPECT_EQ(top(), shark);
    EXPECT_EQ(opacityOf(shark, "front/obj"), 0);

    // The second sound belongs to the step at 18.8 s, when picture "5" appears.
    const std::vector<std::pair<std::string, double>> sounds{
        {"bomb.mp3", 0.5}, {"bomb2.mp3", 18.8}, {"Phrase02-1.mp3", 20.3}};
    for (const auto& [file, at] : sounds) {
        SCOPED_TRACE(file);
        const std::vector<double> times = effectTimes(file);
        // Exactly one play is required before times[0] is read; an empty list would have no first
        // element.
        ASSERT_EQ(times.size(), 1u);
        EXPECT_NEAR(times[0], at, SLACK);
    }
    EXPECT_FLOAT_EQ(lastGain("bomb2.mp3"), 0.7f);
}

TEST_F(SharkActionTest, BeforeTheClearNoTapReachesAnythingForTheWholeFlight)
{
    openFlight(false);
    // A moment between the steps at 9.9 s and 14.6 s, when picture "2" is shown but its bonus is
    // not.
    advanceTo(12.0);
    tapBack();
    tapView(flight, "2/bonus");
    // Just before the blocker goes at 25 s, so the back button must still have no effect.
    advanceTo(24.9);
    tapBack();
    frames(1);
    EXPECT_EQ(top(), flight);
    EXPECT_FALSE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::SHARK_ACTION)));
}

TEST_F(SharkActionTest, AfterTheClearStepTwoOffersThePieceAndTapsComeBackAt5Seconds)
{
    openFlight(true);
    // After the clear the blocker goes at 5 s instead of 25 s, which is 0.2 s before the piece
    // appears.
    advanceTo(5.0 - SLACK);
    EXPECT_GT(blockerCount(), 0);
    advanceTo(5.0 + SLACK);
    EXPECT_EQ(blockerCount(), 0);
    EXPECT_FALSE(shown(flight, "2/bonus"));
    advanceTo(5.2 + SLACK);
    EXPECT_TRUE(shown(flight, "2/bonus"));
    advanceTo(9.9 - SLACK);
    EXPECT_TRUE(shown(flight, "2/bonus"));
    advanceTo(9.9 + SLACK);
    EXPECT_FALSE(shown(flight, "2/bonus")) << "gone with step 3";

    // The first flight has passed the piece's window, 5.2 s to 9.9 s, so a new one is needed to
    // take it; 6 s lies inside that window.
    startOver();
    openFlight(true);
    advanceTo(6.0);
    tapView(flight, "2/bonus");
    advance(0.3);
    EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::SHARK_ACTION)));
    // The item view is closed first, because the back tap that follows is meant for the flight.
    bar()->closeItemViewLayer();
    advance(0.5);

    // The back button ends the flight early; nothing of it runs on.
    tapBack();
    frames(1);
    EXPECT_EQ(top(), shark);
    // Past both the sound at 18.8 s and the close at 25.5 s. A timer that outlived the flight
    // would play the sound or close the shark view.
    advanceTo(26.0);
    EXPECT_EQ(top(), shark);
    EXPECT_TRUE(effectTimes("bomb2.mp3").empty());
}

TEST_F(SharkActionTest, AFlightWhoseLayoutLacksAStepsNodeIsNotBuiltAndTheSharkStays)
{
    // The broken layouts must be in place before the first create, which has to fail on them.
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(SharkAction::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("SharkAction.csb: no node \"moon\""));

    select(ItemManager::MATCH);
    const ObjectLayer* view = open(Shark::create());
    tapView(view, "front/obj");
    // The flight is due 3 s after the tap, so at 3.1 s a failed build must have left the shark on
    // top.
    advance(3.1);
    EXPECT_EQ(top(), view);
    EXPECT_TRUE(isUsed(ItemManager::MATCH)) << "the match is spent all the same";
}

TEST_F(SharkCornerTest, TheWhaleSpoutsTheBlueTrainsCodeEvery145SecondsBeforeTheClear)
{
    // Set before the view is created, because the first spout comes with the opening, at 0 s.
    mark();
    const ObjectLayer* whale = open(WhaleOnTv::create());
    const eng::ParticleSystem* left = particle(whale, "front/left");
    const eng::ParticleSystem* right = particle(whale, "front/right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(shown(whale, "front/rabbit"));

    // Cases: the restarts of each spout just after each moment: 3 1 2 2 1 3, 2 s apart, then again.
    struct Moment {
        double at;
        unsigned left;
        unsigned right;
    };
    // A 1 restarts the left spout, a 3 the right one and a 2 both. The 3 at 0 s gives 0 and 1, the
    // 1 at 2 s gives 1 and 1, and the 2 at 4 s gives 2 and 2. The last sign comes at 10 s, and
    // after a pause of 4.5 s the code begins again at 14.5 s.
    const std::vector<Moment> moments{
        {0.0, 0, 1}, {1.9, 0, 1}, {2.0, 1, 1}, {4.0, 2, 2}, {6.0, 3, 3}, {8.0, 4, 3},
        {10.0, 4, 4}, {14.4, 4, 4}, {14.5, 4, 5}, {16.5, 5, 5},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.at);
        advanceTo(moment.at + SLACK);
        EXPECT_EQ(left->getRestartCount(), moment.left);
        EXPECT_EQ(right->getRestartCount(), moment.right);
    }
}

TEST_F(SharkCornerTest, AfterTheClearTheWhaleIsStillAndHidesItsPiece)
{
    complete(ProgressManager::GAME_CLEAR);
    const ObjectLayer* whale = open(WhaleOnTv::create());
    // Longer than one whole round of 14.5 s, so a code that still ran would have restarted both
    // spouts.
    advance(15.0);
    for (const char* spout : {"front/left", "front/right"}) {
        EXPECT_FALSE(particle(whale, spout)->isActive());
        EXPECT_EQ(particle(whale, spout)->getRestartCount(), 0u);
    }
    ASSERT_TRUE(shown(whale, "front/rabbit"));
    tapView(whale, "front/rabbit");
    advance(0.3);
    EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::WHALE_ON_TV)));

    tapBack();
    advance(0.3);
    // The hub is created after the find, and its marker must be gone along with the piece.
    const ObjectLayer* hub = open(SharkDrawerView::create());
    EXPECT_FALSE(shown(hub, "front/rabbit"));
}

TEST_F(SharkCornerTest, TheCeilingsShapesCrossOnceEachTimeItOpens)
{
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // Each opening has a mark of its own, so the same moments hold for the second round.
        mark();
        CeilingHole* hole = CeilingHole::create();
        ASSERT_NE(hole, nullptr);
        // The places are read before the layer is opened, while no shape has moved.
        std::vector<float> startX;
        for (int n = 1; n <= 5; ++n)
            startX.push_back(viewNode(hole, std::to_string(n))->getPositionX());
        open(hole);
        // Cases: moments 2 s apart; shape n sets off 2 (n - 1) s after the opening and takes 4 s to
        // move 1200 points to the left, 5 points a frame.
        for (const double at : {1.0, 3.0, 5.0, 7.0, 9.0, 11.0, 13.0}) {
            SCOPED_TRACE(at);
            advanceTo(at);
            for (int n = 1; n <= 5; ++n) {
                // At 5 s shape 1 is done, shape 2 has gone (5 - 2) / 4 = 0.75 of its way, or 900
                // points, and shape 4 still gives a negative value, which the clamp turns into 0.
                // The tolerance of 6 points allows for one frame's step of 5.
                const double progress = std::clamp((at - 2.0 * (n - 1)) / 4.0, 0.0, 1.0);
                EXPECT_NEAR(viewNode(hole, std::to_string(n))->getPositionX(),
                            startX[static_cast<size_t>(n - 1)] - 1200.0 * progress, 6.0)
                    << "shape " << n;
            }
        }
        // The clock reaches 18 s; shape 5 set off at 8 s and arrived at 12 s, so a return would
        // show by now.
        advance(5.0);
        EXPECT_FLOAT_EQ(viewNode(hole, "5")->getPositionX(), startX[4] - 1200.0f) << "they do not come back";
        tapBack();
        advance(0.3);
    }
}

// Cases: before and after the clear, and with the piece found.
TEST_F(SharkCornerTest, TheCeilingHidesItsPieceAfterTheClear)
{
    EXPECT_FALSE(shown(open(CeilingHole::create()), "rabbit"));

    startOver();
    complete(ProgressManager::GAME_CLEAR);
    const ObjectLayer* hole = open(CeilingHole::create());
    ASSERT_TRUE(shown(hole, "rabbit"));
    tapView(hole, "rabbit");
    advance(0.3);
    EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::CEILING_HOLE)));
    tapBack();
    advance(0.3);
    // A newly created view must leave the piece out, because the item is already found.
    EXPECT_FALSE(shown(open(CeilingHole::create()), "rabbit"));
}

// Cases: each view with a school of its own; the flight and the watch leave the one below.
TEST_F(SharkCornerTest, EachViewLaysItsFishSchool)
{
    struct Case {
        std::function<ObjectLayer*()> create;
        ObjectLayer::FishSchool school;
    };
    // The rows for the flight and the watch reuse the school of the view before them.
    const ObjectLayer::FishSchool hub{{320.0f, 725.0f, 550.0f, 380.0f}, 2.0f, 0.5f};
    const ObjectLayer::FishSchool shark{{180.0f, 827.0f, 230.0f, 500.0f}, 3.0f, 0.6f};
    const ObjectLayer::FishSchool mannequin{{570.0f, 1020.0f, 150.0f, 230.0f}, 2.0f, 0.5f};
    const std::vector<Case> cases{
        {[] { return SharkDrawerView::create(); }, hub},
        {[] { return Shark::create(); }, shark},
        {[] { return SharkAction::create(); }, shark},
        {[] { return WhaleOnTv::create(); }, {{67.0f, 657.0f, 140.0f, 850.0f}, 2.0f, 0.5f}},
        {[] { return CeilingHole::create(); }, {{320.0f, 600.0f, 640.0f, 700.0f}, 3.0f, 0.5f}},
        {[] { return MannequinWatchView::create(); }, mannequin},
        {[] { return MannequinWatch::create(); }, mannequin},
    };
    // There is no startOver here: the views pile up, so the order of the rows matters. SharkAction
    // has to follow Shark, and MannequinWatch has to follow MannequinWatchView, to find the
    // expected school already laid.
    for (const Case& c : cases) {
        const ObjectLayer* view = open(c.create());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(isFishSchool(c.school)) << view->getChildren().front()->getName();
    }
}

} // namespace
