/*
 * Plays through the station and the views reached from it: two trains with their panels, the
 * lighthouse, the jellyfish and the water service. The station code is the static
 * StationInput::currentPasswords, which decides the train on the platform; tests set it directly
 * or press it in on the panel. The train tests follow one timeline, in which a solved panel marks
 * the train opened at once, the opening plays 1 s later, and later visits wait for a tap on the
 * door. Tests that run through rows of cases call startOver first, so that items and progress of
 * one row do not reach the next.
 */
#include "ObjectLayers/LeftWall/Station.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/LeftWall/BlueTrain.h"
#include "ObjectLayers/LeftWall/GreenTrain.h"
#include "ObjectLayers/LeftWall/JellyfishBlue.h"
#include "ObjectLayers/LeftWall/Lighthouse.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/TrainInputBlue.h"
#include "ObjectLayers/LeftWall/TrainInputGreen.h"
#include "ObjectLayers/LeftWall/WaterService.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/ui/Widget.h"
#include "engine/base/Log.h"
#include "tests/game/ObjectLayers/LeftWall/LeftWallTest.h"

namespace {

using game::test::LeftWallTest;

// Frames from the last tap on a panel to its solve: the entry stands 0.3 s first.
constexpr int FRAMES_TO_SOLVE = 19;

class StationTest : public LeftWallTest {
protected:
    // The path must name a widget, since for another kind of node the cast gives null.
    static bool touchable(const ObjectLayer* view, const std::string& path)
    {
        return dynamic_cast<const eng::ui::Widget*>(viewNode(view, path))->isTouchEnabled();
    }
    // Taps the buttons in the order given; a digit that occurs twice in a code is listed twice.
    static void press(const ObjectLayer* view, const std::vector<std::string>& buttons)
    {
        for (const std::string& button : buttons)
            tapView(view, "front/" + button);
    }
};

// Cases: the station code and the state behind it; what the station shows.
TEST_F(StationTest, ThePlatformShowsTheTrainThatTheLiveCodeCalls)
{
    // Both sets of results are exact: shown holds what is visible among the five pictures asked
    // for, and codeAfter is the code that must stand once the station is open.
    struct Case {
        const char* name;
        std::vector<int> code;
        std::function<void()> state;
        std::set<std::string> shown;
        std::vector<int> codeAfter;
    };
    // Calls no train, and yet the station must leave it as it is; only a blue code without the
    // spent match is put back to the default.
    const std::vector<int> other{1, 2, 1, 4};
    const std::vector<Case> cases{
        {"no code", StationInput::DEFAULT_PASSWORDS, [] {}, {"sand"}, StationInput::DEFAULT_PASSWORDS},
        {"another code", other, [] {}, {"sand"}, other},
        {"green code", StationInput::GREEN, [] {}, {"green"}, StationInput::GREEN},
        {"blue code with the match spent", StationInput::BLUE, [] { use(ItemManager::MATCH); }, {"blue", "fish"},
         StationInput::BLUE},
        {"blue code, its train opened", StationInput::BLUE,
         [] {
             // Once the train has been opened it still stands at the platform, but its fish is
             // gone.
             use(ItemManager::MATCH);
             complete(ProgressManager::BLUE_TRAIN_OPENED);
         },
         {"blue"}, StationInput::BLUE},
        {"blue code without the match", StationInput::BLUE, [] {}, {"sand"}, StationInput::DEFAULT_PASSWORDS},
        {"blue code, the match only got", StationInput::BLUE, [] { got(ItemManager::MATCH); }, {"sand"},
         StationInput::DEFAULT_PASSWORDS},
        {"lever fitted", StationInput::DEFAULT_PASSWORDS, [] { use(ItemManager::FAUCET_LEVER); }, {"sand", "handle"},
         StationInput::DEFAULT_PASSWORDS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        c.state();
        // Set before the station opens, since opening reads the code and may also reset it.
        StationInput::currentPasswords = c.code;
        const ObjectLayer* station = open(Station::create());
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(shownAmong(station, "front", {"blue", "green", "fish", "handle", "sand"}), c.shown);
        EXPECT_EQ(StationInput::currentPasswords, c.codeAfter);
    }
}

// Cases: each tap of the station with the state that shows its widget, and the view it opens.
TEST_F(StationTest, EachTapOpensItsView)
{
    struct Case {
        const char* widget;
        std::function<void()> state;
        // Takes no argument because it asks about whichever view is on top when it is called.
        std::function<bool()> opened;
    };
    const std::vector<Case> cases{
        {"blue",
         [] {
             // The blue train's widget needs both the spent match and the code; with one of them
             // missing there would be nothing to tap.
             use(ItemManager::MATCH);
             StationInput::currentPasswords = StationInput::BLUE;
         },
         &isOnTop<BlueTrain>},
        {"green", [] { StationInput::currentPasswords = StationInput::GREEN; }, &isOnTop<GreenTrain>},
        {"input", [] {}, &isOnTop<StationInput>},
        {"water", [] {}, &isOnTop<WaterService>},
        {"obj", [] {}, &isOnTop<JellyfishBlue>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        startOver();
        c.state();
        const ObjectLayer* station = open(Station::create());
        tapView(station, std::string("front/") + c.widget);
        frames(1);
        // The room, the station and the view just opened.
        EXPECT_EQ(stackSize(), 3u);
        EXPECT_TRUE(c.opened());
    }
}

TEST_F(StationTest, TheBinocularsSelectedOnTheSandOpenTheLighthouseAndStayInTheBar)
{
    // Gives the bar a second item, one that the sand has to refuse.
    got(ItemManager::MATCH);
    const ObjectLayer* station = open(Station::create());
    tapView(station, "front/sand");
    frames(1);
    EXPECT_EQ(top(), station) << "nothing selected";
    select(ItemManager::MATCH);
    tapView(station, "front/sand");
    frames(1);
    EXPECT_EQ(top(), station) << "another item selected";

    select(ItemManager::BINOCULARS);
    tapView(station, "front/sand");
    frames(1);
    EXPECT_TRUE(isOnTop<Lighthouse>());
    // The binoculars are a tool: they are neither spent nor deselected, so they work again on the
    // next tap.
    EXPECT_FALSE(isUsed(ItemManager::BINOCULARS));
    EXPECT_EQ(bar()->getCurrentItemType(), ItemManager::BINOCULARS);
}

// The station comes back on top before the panel is released, so its own refresh must drop the code.
TEST_F(StationTest, ABlueCodeEnteredBeforeTheMatchIsSpentIsGoneWhenThePlayerComesBack)
{
    // The match is not used anywhere in this test, which is what makes the blue code void.
    const ObjectLayer* station = open(Station::create());
    tapView(station, "front/input");
    frames(1);
    ASSERT_TRUE(isOnTop<StationInput>());
    press(top(), {"1", "1", "2", "4", "4", "4"});
    // The panel stores the code with the sixth press; the reset comes only with the return to the
    // station.
    ASSERT_EQ(StationInput::currentPasswords, StationInput::BLUE);
    advance(1.0);
    tapBack();
    frames(1);
    ASSERT_EQ(top(), station);
    EXPECT_EQ(StationInput::currentPasswords, StationInput::DEFAULT_PASSWORDS);
    EXPECT_EQ(shownAmong(station, "front", {"blue", "fish", "sand"}), std::set<std::string>{"sand"});
}

// The blue train from its panel's solve: opened at once, the door 1 s after the refresh, the fish off.
TEST_F(StationTest, TheSolvedBluePanelOpensTheTrainOnTheNextRefreshAndTheFishSwimsAway)
{
    // The state in which the platform would show this train; the view is then opened directly,
    // without the station.
    use(ItemManager::MATCH);
    const ObjectLayer* train = open(BlueTrain::create());
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(shownAmong(train, "front", {"fish", "open", "input"}), (std::set<std::string>{"fish", "input"}));
    tapView(train, "front/input");
    frames(1);
    ASSERT_TRUE(isOnTop<TrainInputBlue>());
    press(top(), {"3", "1", "2", "2", "1", "3"});
    // 0.3 s are 18 frames at 60 a second, and one more carries the clock past the moment.
    frames(FRAMES_TO_SOLVE);
    ASSERT_TRUE(isComplete(ProgressManager::TRAIN_INPUT_BLUE_SOLVED));
    advance(1.0);
    ASSERT_EQ(top(), train) << "the panel closes itself";
    EXPECT_TRUE(isComplete(ProgressManager::BLUE_TRAIN_OPENED)) << "opened at once";
    EXPECT_EQ(shownAmong(train, "front", {"fish", "open", "input"}), std::set<std::string>{"fish"});

    // The times noted below count from here. This is the resting place that the fish's way is
    // measured from.
    const float fishX = viewNode(train, "front/open/fish")->getPositionX();
    advance(0.9);
    EXPECT_FALSE(shown(train, "front/open"));
    advance(0.15);  // 1.05 s: the opening
    // The panel and front/fish give way to the open door, which has a fish of its own,
    // front/open/fish.
    EXPECT_EQ(shownAmong(train, "front", {"fish", "open", "input"}), std::set<std::string>{"open"});
    EXPECT_LT(opacityOf(train, "front/open"), 255) << "the door fades in";
    EXPECT_FALSE(touchable(train, "front/open"));
    advance(1.0);  // 2.05 s
    EXPECT_EQ(opacityOf(train, "front/open"), 255);
    advance(0.4);  // 2.45 s
    // The opening came at 1 s, so the fish sets off at 2.5 s and is still at rest here.
    EXPECT_FLOAT_EQ(viewNode(train, "front/open/fish")->getPositionX(), fishX) << "the fish waits 1.5 s";
    advance(0.8);  // 3.25 s
    // Eased in: well short of half the way at half the time.
    const float moved = fishX - viewNode(train, "front/open/fish")->getPositionX();
    EXPECT_GT(moved, 0.0f);
    // The swim lasts from 2.5 s to 4 s and covers 700. An even pace would have reached 350 by now;
    // 175 is a quarter of the way.
    EXPECT_LT(moved, 175.0f);
    advance(0.7);  // 3.95 s
    EXPECT_TRUE(isBlocked()) << "input ignored for 3 s from the opening";
    advance(0.15);  // 4.1 s
    EXPECT_FLOAT_EQ(viewNode(train, "front/open/fish")->getPositionX(), fishX - 700.0f);
    EXPECT_FALSE(isBlocked());
    // The opening that follows the solve is silent; this sound belongs to the tap on the door on
    // later visits.
    EXPECT_EQ(effectCount("refrigerator_open.mp3"), 0);
}

TEST_F(StationTest, OnLaterVisitsTheShutTrainDoorsOpenOnOneTapPerVisit)
{
    // Solved and opened are both set, since with solved alone the next visit would play the
    // opening.
    complete(ProgressManager::TRAIN_INPUT_BLUE_SOLVED);
    complete(ProgressManager::BLUE_TRAIN_OPENED);
    complete(ProgressManager::TRAIN_INPUT_GREEN_SOLVED);
    complete(ProgressManager::GREEN_TRAIN_OPENED);
    for (const std::function<ObjectLayer*()>& create :
         std::vector<std::function<ObjectLayer*()>>{[] { return BlueTrain::create(); }, [] { return GreenTrain::create(); }}) {
        // There is no startOver between the visits, so the second one shows that a door opened by
        // a tap is shut again when the view is built anew.
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE("visit " + std::to_string(visit));
            // The count runs on over visits and trains, so each visit is measured against its own
            // start.
            const int sounds = effectCount("refrigerator_open.mp3");
            const ObjectLayer* train = open(create());
            ASSERT_NE(train, nullptr);
            // Long enough for an opening, due after 1 s, to have begun if one were going to play.
            advance(2.0);
            EXPECT_EQ(shownAmong(train, "front", {"open", "input"}), std::set<std::string>{"open"}) << "no panel";
            // The door is visible but fully transparent: it still takes the tap that opens it,
            // which a hidden node would not.
            EXPECT_EQ(opacityOf(train, "front/open"), 0) << "no opening plays again";
            tapView(train, "front/open");
            // The tap shows the door in full at once, without the fade of the first opening.
            EXPECT_EQ(opacityOf(train, "front/open"), 255);
            EXPECT_FALSE(touchable(train, "front/open"));
            // The second tap must do nothing, so the sound count rises by one for the visit and
            // not by two.
            tapView(train, "front/open");
            EXPECT_EQ(effectCount("refrigerator_open.mp3"), sounds + 1);
            tapBack();
            advance(0.2);
        }
    }
}

// Cases: the game cleared or not, the piece found or not; the door tap shows the piece only while it
// is still to be found.
TEST_F(StationTest, BehindTheBlueTrainsDoorTheBonusPieceWaitsAfterTheClear)
{
    struct Case {
        bool cleared;
        bool found;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{false, false, false}, {true, false, true}, {true, true, false}}) {
        SCOPED_TRACE(std::string(c.cleared ? "cleared" : "not cleared") + (c.found ? ", found" : ""));
        startOver();
        complete(ProgressManager::TRAIN_INPUT_BLUE_SOLVED);
        complete(ProgressManager::BLUE_TRAIN_OPENED);
        if (c.cleared)
            complete(ProgressManager::GAME_CLEAR);
        // Bonus pieces are kept among the items, so the list's id is cast to an item type.
        if (c.found)
            got(static_cast<ItemManager::ItemType>(BonusListLayer::BLUE_TRAIN));
        const ObjectLayer* train = open(BlueTrain::create());
        EXPECT_FALSE(shown(train, "front/open/rabbit")) << "hidden until the door is tapped";
        tapView(train, "front/open");
        EXPECT_EQ(shown(train, "front/open/rabbit"), c.shown);
        EXPECT_EQ(effectCount("refrigerator_open.mp3"), 1);
        // Only the cleared game with the piece still to be found goes on to pick it up.
        if (!c.shown)
            continue;
        // Visible from the tap on, but transparent at first; it fades in over 1 s.
        EXPECT_EQ(opacityOf(train, "front/open/rabbit"), 0);
        advance(1.0);
        EXPECT_EQ(opacityOf(train, "front/open/rabbit"), 255);
        tapView(train, "front/open/rabbit");
        advance(0.3);
        EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::BLUE_TRAIN)));
    }
}

TEST_F(StationTest, TheSolvedGreenPanelOpensTheTrainWithTheBinoculars)
{
    const ObjectLayer* train = open(GreenTrain::create());
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(shownAmong(train, "front", {"open", "item", "input"}), std::set<std::string>{"input"});
    tapView(train, "front/input");
    frames(1);
    ASSERT_TRUE(isOnTop<TrainInputGreen>());
    press(top(), {"1", "1", "1", "2", "2", "3", "3", "4", "4", "4"});
    frames(FRAMES_TO_SOLVE);
    ASSERT_TRUE(isComplete(ProgressManager::TRAIN_INPUT_GREEN_SOLVED));
    advance(1.0);
    ASSERT_EQ(top(), train);
    EXPECT_TRUE(isComplete(ProgressManager::GREEN_TRAIN_OPENED)) << "opened at once";
    // Between the solve and the opening neither the panel nor the door is on view.
    EXPECT_TRUE(shownAmong(train, "front", {"open", "item", "input"}).empty());

    advance(0.9);
    EXPECT_FALSE(shown(train, "front/open"));
    advance(0.15);  // 1.05 s: the opening
    EXPECT_EQ(shownAmong(train, "front", {"open", "item", "input"}), (std::set<std::string>{"open", "item"}));
    EXPECT_LT(opacityOf(train, "front/item"), 255) << "the binoculars fade in";
    EXPECT_FALSE(touchable(train, "front/open"));
    advance(0.9);  // 1.95 s
    // The block runs from 1 s to 2 s: still on at 1.95 s and gone at 2.1 s. The binoculars are
    // tapped only after it ends.
    EXPECT_TRUE(isBlocked()) << "input ignored for 1 s from the opening";
    advance(0.15);  // 2.1 s
    EXPECT_EQ(opacityOf(train, "front/open"), 255);
    EXPECT_EQ(opacityOf(train, "front/item"), 255);
    EXPECT_FALSE(isBlocked());
    tapView(train, "front/item");
    advance(0.3);
    EXPECT_TRUE(isGot(ItemManager::BINOCULARS));
}

// The opening shows the binoculars only while they are still to be picked up.
TEST_F(StationTest, TheGreenTrainsOpeningOffersNoSecondPairOfBinoculars)
{
    // Solved but not yet opened, so this visit plays the opening by itself; it starts at 1 s and
    // is over by 2.1 s.
    complete(ProgressManager::TRAIN_INPUT_GREEN_SOLVED);
    got(ItemManager::BINOCULARS);
    const ObjectLayer* train = open(GreenTrain::create());
    advance(2.1);
    EXPECT_TRUE(shown(train, "front/open"));
    EXPECT_FALSE(shown(train, "front/item"));
}

// Cases: the binoculars still there or got; the door tap of a later visit shows them only if there.
TEST_F(StationTest, OnLaterVisitsTheGreenDoorShowsTheBinocularsUntilTheyAreGot)
{
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "got" : "still there");
        startOver();
        complete(ProgressManager::TRAIN_INPUT_GREEN_SOLVED);
        // With the train already opened no opening plays, and only the tap on the door can bring
        // out the binoculars.
        complete(ProgressManager::GREEN_TRAIN_OPENED);
        if (taken)
            got(ItemManager::BINOCULARS);
        const ObjectLayer* train = open(GreenTrain::create());
        advance(2.0);
        EXPECT_FALSE(shown(train, "front/item"));
        tapView(train, "front/open");
        // The same tap opens the door in both rows, and only the saved item decides whether the
        // binoculars appear.
        EXPECT_EQ(shown(train, "front/item"), !taken);
    }
}

TEST_F(StationTest, TheWaterServiceTakesTheLeverThenFillsTheBucketIn5Seconds)
{
    got(ItemManager::FAUCET_LEVER);
    got(ItemManager::BUCKET);
    const ObjectLayer* service = open(WaterService::create());
    ASSERT_NE(service, nullptr);
    // The bucket is tried first, on a tap that has no lever: it must stay unspent and make no
    // sound.
    select(ItemManager::BUCKET);
    tapView(service, "front");
    advance(1.5);
    EXPECT_FALSE(isUsed(ItemManager::BUCKET)) << "refused before the lever is fitted";
    EXPECT_EQ(effectCount("water_close.mp3"), 0);

    select(ItemManager::FAUCET_LEVER);
    tapView(service, "front");
    // The lever is spent with the tap itself, while its picture takes 1 s to fade in and input is
    // blocked for that time.
    EXPECT_TRUE(isUsed(ItemManager::FAUCET_LEVER));
    EXPECT_EQ(effectCount("greate.mp3"), 1);
    EXPECT_TRUE(isBlocked());
    advance(1.0 + 2 * FRAME);
    EXPECT_EQ(opacityOf(service, "front/obj"), 255);
    EXPECT_FALSE(isBlocked());

    select(ItemManager::BUCKET);
    tapView(service, "front");  // 0 s
    EXPECT_EQ(effectCount("water_close.mp3"), 1);
    // The second turn of the tap sounds at 0.2 s; the two extra frames step safely past it.
    advance(0.2 + 2 * FRAME);  // 0.23 s
    EXPECT_EQ(effectCount("water_close.mp3"), 2);
    advance(0.9);  // 1.13 s
    // The water starts at 1.2 s, so it is silent at 1.13 s and heard at 1.23 s.
    EXPECT_EQ(effectCount("addwater_bathTab.m4a"), 0);
    advance(0.1);  // 1.23 s
    EXPECT_EQ(effectCount("addwater_bathTab.m4a"), 1);
    EXPECT_EQ(opacityOf(service, "front/action_"), 255) << "the bucket fills";
    // With 1.23 s gone this runs on to 4.95 s, where nothing has changed hands, to 5.05 s, where
    // both items have, and to 5.1 s, still blocked. It ends at about 5.3 s, when the 0.3 s block
    // of the close-up that opened at 5 s is over too.
    expectExchange(ItemManager::BUCKET, ItemManager::BUCKET_WITH_WATER, 1.23, 5.0, 5.2);
    EXPECT_EQ(opacityOf(service, "front/action_"), 0);
}

TEST_F(StationTest, ALaterVisitShowsTheFittedLeverAndTakesTheBucketAtOnce)
{
    // The lever was spent before the view is built, so its picture stands in full from the start,
    // with no fade and no block to wait for.
    use(ItemManager::FAUCET_LEVER);
    got(ItemManager::MATCH);
    const ObjectLayer* service = open(WaterService::create());
    EXPECT_EQ(opacityOf(service, "front/obj"), 255);
    select(ItemManager::MATCH);
    tapView(service, "front");
    EXPECT_EQ(effectCount("water_close.mp3"), 0) << "another item does nothing";
    EXPECT_FALSE(isBlocked());
    select(ItemManager::BUCKET);
    tapView(service, "front");
    // Just past the exchange at 5 s.
    advance(5.1);
    EXPECT_TRUE(isGot(ItemManager::BUCKET_WITH_WATER));
}

// Cases: the views of the station with a fish school, and those without, which leave the station's.
TEST_F(StationTest, EachViewLaysItsFishSchool)
{
    // Serves twice: as the station's own row and as the school expected under views that lay none.
    const ObjectLayer::FishSchool station{{320.0f, 634.0f, 580.0f, 350.0f}, 3.0f, 0.4f};
    struct Case {
        const char* name;
        std::function<ObjectLayer*()> create;
        // Empty for a view that lays no school of its own.
        std::optional<ObjectLayer::FishSchool> school;
    };
    const std::vector<Case> cases{
        {"Station", [] { return Station::create(); }, station},
        {"JellyfishBlue", [] { return JellyfishBlue::create(); }, ObjectLayer::FishSchool{{396.0f, 590.0f, 500.0f, 700.0f}, 3.0f, 0.7f}},
        {"Lighthouse", [] { return Lighthouse::create(); }, ObjectLayer::FishSchool{{320.0f, 390.0f, 640.0f, 600.0f}, 4.0f, 1.0f}},
        {"BlueTrain", [] { return BlueTrain::create(); }, std::nullopt},
        {"GreenTrain", [] { return GreenTrain::create(); }, std::nullopt},
        {"WaterService", [] { return WaterService::create(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        // Opened first in each row, so that there is a school in place for the next view to
        // replace or to leave.
        open(Station::create());
        open(c.create());
        // A view with a school must have replaced the station's, and for an empty row the
        // station's must still be there.
        EXPECT_TRUE(isFishSchool(c.school.value_or(station)));
    }
}

// A water service without its fitted lever could spend the lever and never take the bucket.
TEST_F(StationTest, AWaterServiceWithoutItsLeverPictureIsNotBuilt)
{
    useFixtureTables("brokenLayouts");
    // The missing node makes create give null instead of a half-built view, and the log names the
    // layout and the node.
    EXPECT_EQ(WaterService::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("WaterService.csb: no node \"obj\""));
}

} // namespace
