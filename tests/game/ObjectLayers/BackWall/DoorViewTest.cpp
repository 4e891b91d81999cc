/*
 * Checks the door view and the submarine in front of it, from a new game through the ending and
 * into the bonus hunt. Each test sets saved items and conditions first and then creates a view,
 * which builds its picture from them and starts any follow-up that is still due. Time is stepped
 * to just before and just after each expected change, so the sums of the steps matter. The screw
 * flags are static and not part of the saved state, so tests set them apart from it. Solving,
 * leaving and opening are separate conditions, which is how one-time animations are kept from
 * repeating.
 */
#include "ObjectLayers/BackWall/DoorView.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/DataManager.h"
#include "ObjectLayers/BackWall/DoorDrawerView.h"
#include "ObjectLayers/BackWall/DoorInput.h"
#include "ObjectLayers/BackWall/GasStationInput.h"
#include "ObjectLayers/BackWall/Refrigerator.h"
#include "ObjectLayers/BackWall/Submarine.h"
#include "ObjectLayers/BackWall/TreasureBox.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/ClearScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Widget.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::RoomViewTest;

// Index 0 is screw 1, and true means that the screw is still in.
const std::vector<bool> ALL_SCREWS_IN{true, true, true, true};
// What the door view shows or hides by the saved state.
const std::vector<std::string> DOOR_VIEW_PARTS{"input", "door", "open", "obj", "rabbit", "1", "2", "3", "4"};

class DoorViewTest : public RoomViewTest {
protected:
    void SetUp() override
    {
        RoomViewTest::SetUp();
        // The flags are static and would carry turned screws from one test into the next.
        Submarine::currentScrewFlgs = ALL_SCREWS_IN;
    }
    static std::set<std::string> shownParts(const ObjectLayer* view)
    {
        // Goes by the visible flag alone. A part that has faded to opacity 0 but is still visible
        // counts as shown, so fades are checked through opacityOf instead.
        std::set<std::string> shown;
        for (const std::string& name : DOOR_VIEW_PARTS) {
            if (viewNode(view, "front/" + name)->isVisible())
                shown.insert(name);
        }
        return shown;
    }
    static bool isTouchable(const ObjectLayer* view, const std::string& path)
    {
        // The path has to lead to a widget: a plain node would make the cast null.
        return dynamic_cast<const eng::ui::Widget*>(viewNode(view, path))->isTouchEnabled();
    }
    // The door panel solved and the submarine gone: the door can be tapped.
    static void freeTheDoor()
    {
        // All four steps are needed. Without SUBMARINE_LEFT, a new door view would start the
        // departure itself and the boat would still cover the door.
        use(ItemManager::DRIVER);
        got(ItemManager::BRIDE);
        complete(ProgressManager::GAS_STATION_INPUT_SOLVED);
        complete(ProgressManager::SUBMARINE_LEFT);
    }
    // What the clear screen does for the bonus hunt.
    static void clearTheGame()
    {
        complete(ProgressManager::GAME_CLEAR);
        ProgressManager::getInstance()->resetGingerBread();
    }
    // The effects volume the first play of fileName had; -1 without one.
    static float effectVolume(const std::string& fileName)
    {
        for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects()) {
            if (effect.fileName == fileName)
                return effect.volume;
        }
        return -1.0f;
    }
    // The white cover of the ending on the game scene; null before it.
    static const eng::Node* whiteCover()
    {
        for (const eng::Node* child : game()->getChildren()) {
            // The cover is told from other layers on the scene by its colour alone.
            if (const auto* layer = dynamic_cast<const BaseLayer*>(child);
                layer != nullptr && layer->getColor() == eng::Color3B{255, 255, 255})
                return layer;
        }
        return nullptr;
    }
};

// Cases: the back wall's saved states in the order of play, and a submarine with two screws out.
TEST_F(DoorViewTest, TheViewShowsTheSubmarineThePanelAndTheDoorByTheSavedState)
{
    // Opacity and touch are listed apart because a boat faded to 0 would still catch the taps
    // meant for the door if it stayed touchable.
    struct Case {
        std::string label;
        std::function<void()> state;
        std::vector<bool> screws;
        std::set<std::string> shown;
        bool boatOpaque;
        bool boatTouchable;
    };
    const auto hatchOpen = [] { use(ItemManager::DRIVER); };
    const auto brideTaken = [hatchOpen] {
        hatchOpen();
        got(ItemManager::BRIDE);
    };
    const auto bonusHunt = [] {
        freeTheDoor();
        clearTheGame();
    };
    // Saved items win over the screw flags: once the driver is spent, no screw shows even where
    // all four flags are true. The hatch holds "obj" in the main game and "rabbit" in the bonus
    // hunt, and each disappears when its item is got.
    const std::vector<Case> cases{
        {"a new game", [] {}, ALL_SCREWS_IN, {"input", "1", "2", "3", "4"}, true, true},
        {"two screws out", [] {}, {false, true, true, false}, {"input", "2", "3"}, true, true},
        // after a restart the flags are true again, but the spent driver keeps the screws hidden
        {"the hatch open on the bride", hatchOpen, ALL_SCREWS_IN, {"input", "open", "obj"}, true, true},
        {"the bride taken", brideTaken, ALL_SCREWS_IN, {"input", "open"}, true, true},
        {"the submarine gone", freeTheDoor, {false, false, false, false}, {"door"}, false, false},
        {"the bonus hunt: the submarine back with its screws", bonusHunt, ALL_SCREWS_IN, {"door", "1", "2", "3", "4"},
         true, true},
        {"the bonus driver spent", [bonusHunt] { bonusHunt(); use(ItemManager::BONUS_DRIVER); },
         {false, false, false, false}, {"door", "open", "rabbit"}, true, true},
        {"the bonus piece found",
         [bonusHunt] {
             bonusHunt();
             use(ItemManager::BONUS_DRIVER);
             got(static_cast<ItemManager::ItemType>(BonusListLayer::SUBMARINE));
         },
         {false, false, false, false}, {"door", "open"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the progress of the case before; the states only add to what is saved and cannot
        // take anything back.
        startOver();
        c.state();
        // Set after the state, because clearing the game may change the flags, and before the view
        // is built from them.
        Submarine::currentScrewFlgs = c.screws;
        const ObjectLayer* view = open(DoorView::create());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(shownParts(view), c.shown);
        EXPECT_EQ(opacityOf(view, "front/boat"), c.boatOpaque ? 255 : 0);
        EXPECT_EQ(isTouchable(view, "front/boat"), c.boatTouchable);
        EXPECT_EQ(opacityOf(view, "front/dooropen"), 0) << "every visit shows the door shut";
    }
}

TEST_F(DoorViewTest, TheZonesOpenTheChestThePanelAndTheSubmarine)
{
    const ObjectLayer* view = open(DoorView::create());
    for (const auto& [zone, isOpened] : std::vector<std::pair<std::string, std::function<bool()>>>{
             {"front/drawer", [] { return dynamic_cast<DoorDrawerView*>(top()) != nullptr; }},
             {"front/input", [] { return dynamic_cast<GasStationInput*>(top()) != nullptr; }},
             {"front/boat", [] { return dynamic_cast<Submarine*>(top()) != nullptr; }},
         }) {
        SCOPED_TRACE(zone);
        tapView(view, zone);
        frames(1);
        EXPECT_TRUE(isOpened());
        // The next zone lies on the door view, so the opened view has to be gone before the next
        // tap.
        tapBack();
        advance(0.25);
    }
    // Checked after three visits elsewhere, so the door view's own fish must be in place again
    // once it is back on top.
    EXPECT_TRUE(isFishSchool({{320.0f, 540.0f, 130.0f, 260.0f}, 2.0f, 0.5f}));
}

TEST_F(DoorViewTest, TheSolvedGasStationSendsTheSubmarineAwayOnce)
{
    // Everything freeTheDoor does except SUBMARINE_LEFT, which the view has to complete by itself.
    use(ItemManager::DRIVER);
    got(ItemManager::BRIDE);
    complete(ProgressManager::GAS_STATION_INPUT_SOLVED);
    const ObjectLayer* view = open(DoorView::create());
    // Completed and saved as the view opens, before any fade begins. Leaving halfway through the
    // animation therefore cannot make it run a second time.
    EXPECT_TRUE(isComplete(ProgressManager::SUBMARINE_LEFT));
    EXPECT_EQ(savedCell("Condition.csv", "2039", "isComplate"), "1");
    EXPECT_EQ(shownParts(view), (std::set<std::string>{"door", "open"}));
    EXPECT_FALSE(isTouchable(view, "front/boat")) << "the door takes the taps now";

    // The boat waits 1 s and then fades for 2 s. The steps land at 0.95 s (still full), 2.0 s
    // (halfway) and 3.05 s (gone), and the hatch fades with it.
    advance(0.95);
    EXPECT_EQ(opacityOf(view, "front/boat"), 255);
    EXPECT_EQ(opacityOf(view, "front/open"), 255);
    advance(1.05);
    EXPECT_GT(opacityOf(view, "front/boat"), 0);
    EXPECT_LT(opacityOf(view, "front/boat"), 255);
    advance(1.05);
    EXPECT_EQ(opacityOf(view, "front/boat"), 0);
    EXPECT_EQ(opacityOf(view, "front/open"), 0);

    tapBack();
    advance(0.25);
    view = open(DoorView::create());
    EXPECT_EQ(opacityOf(view, "front/boat"), 0) << "gone at once on a later visit";
    // The hatch, still listed as shown during the departure, is now hidden outright.
    EXPECT_EQ(shownParts(view), std::set<std::string>{"door"});
}

TEST_F(DoorViewTest, TheDoorOpensItsPanelUntilSolvedThenOpensByItselfOnce)
{
    freeTheDoor();
    ObjectLayer* view = open(DoorView::create());
    tapView(view, "front/door");
    frames(1);
    ASSERT_NE(dynamic_cast<DoorInput*>(top()), nullptr);

    // The panel is solved and takes itself off the stack.
    complete(ProgressManager::DOOR_INPUT_SOLVED);
    // Taking the panel away puts the door view back on top, which is when it notices the solved
    // code and schedules the opening. DOOR_OPENED is completed right then, 1 s before the door
    // moves.
    game()->removeObjectLayer();
    EXPECT_TRUE(isComplete(ProgressManager::DOOR_OPENED));
    EXPECT_EQ(savedCell("Condition.csv", "2006", "isComplate"), "1");
    // The sound and the fade start 1 s after the return, and the fade lasts 2 s: silent at 0.95 s,
    // heard at 1.05 s, half open at 2.05 s, fully open at 3.05 s.
    advance(0.95);
    EXPECT_EQ(effectCount("door_open_old.mp3"), 0);
    EXPECT_EQ(opacityOf(view, "front/dooropen"), 0);
    advance(0.1);
    EXPECT_EQ(effectCount("door_open_old.mp3"), 1);
    EXPECT_GE(blockerCount(), 1) << "input is ignored while the door opens";
    advance(1.0);
    EXPECT_GT(opacityOf(view, "front/dooropen"), 0);
    EXPECT_LT(opacityOf(view, "front/dooropen"), 255);
    advance(1.0);
    EXPECT_EQ(opacityOf(view, "front/dooropen"), 255);
    // The blocker has to be gone by the end of the fade, or the open door could not be tapped.
    EXPECT_EQ(blockerCount(), 0);

    // A later visit shows it shut, with no opening of its own; the first tap opens it.
    tapBack();
    advance(0.25);
    view = open(DoorView::create());
    // Longer than the 1 s delay, so a follow-up scheduled again by mistake would be heard here.
    advance(1.5);
    EXPECT_EQ(opacityOf(view, "front/dooropen"), 0);
    EXPECT_EQ(effectCount("door_open_old.mp3"), 1);
    tapView(view, "front/door");
    frames(1);
    EXPECT_EQ(top(), view) << "no panel once the code is in";
    EXPECT_EQ(effectCount("door_open_old.mp3"), 2);
    advance(2.05);
    EXPECT_EQ(opacityOf(view, "front/dooropen"), 255);
}

// The door's solve seen by a new view, and a tap before its opening is due.
TEST_F(DoorViewTest, ATapBeforeTheFollowUpOpensTheDoorOnlyOnce)
{
    freeTheDoor();
    // DOOR_OPENED is left out, so the new view still has its follow-up to run 1 s after opening.
    complete(ProgressManager::DOOR_INPUT_SOLVED);
    const ObjectLayer* view = open(DoorView::create());
    // The tap comes at 0.3 s and its fade ends at 2.3 s. The check at 1.3 s is past the moment the
    // follow-up was due, and the one at 2.4 s is past the end of the fade.
    advance(0.3);
    tapView(view, "front/door");
    EXPECT_EQ(effectCount("door_open_old.mp3"), 1);
    advance(1.0);
    EXPECT_EQ(effectCount("door_open_old.mp3"), 1) << "the follow-up finds the door no longer shut";
    advance(1.1);
    EXPECT_EQ(opacityOf(view, "front/dooropen"), 255);
    EXPECT_EQ(blockerCount(), 0);
}

TEST_F(DoorViewTest, TheOpenDoorLeadsThroughTheEndingToTheClearScreen)
{
    freeTheDoor();
    complete(ProgressManager::DOOR_INPUT_SOLVED);
    // With the first opening already done nothing is scheduled, so the door moves only by the taps
    // below: the first opens it, the second starts the ending.
    complete(ProgressManager::DOOR_OPENED);
    const ObjectLayer* view = open(DoorView::create());
    tapView(view, "front/door");
    advance(2.05);
    ASSERT_EQ(opacityOf(view, "front/dooropen"), 255);
    GameScene* scene = game();
    scene->playTime = 100.5f;
    // Taken before the tap on the open door, which still counts as one.
    const int taps = scene->touchCount;
    const float musicVolume = eng::Audio::getInstance().getBackgroundMusicVolume();
    ASSERT_TRUE(eng::Audio::getInstance().isBackgroundMusicPlaying());

    tapView(view, "front/door");
    const eng::Node* front = viewNode(view, "front");
    ASSERT_NE(whiteCover(), nullptr);
    EXPECT_EQ(whiteCover()->getOpacity(), 0);
    EXPECT_GE(blockerCount(), 1) << "no input until the clear screen";
    // The ease bends the whole 5 s, so the white begins about 1.6 s after the tap.
    advance(1.5);
    EXPECT_EQ(whiteCover()->getOpacity(), 0);
    advance(0.2);
    EXPECT_GT(whiteCover()->getOpacity(), 0);
    advance(0.8);
    // At 2.5 s the ease is at its middle. 96 is 0.375 of 255, which matches a white that starts 1
    // s into the eased time and takes the other 4 s: (2.5 - 1) / 4.
    EXPECT_NEAR(whiteCover()->getOpacity(), 96, 4);
    // Half of the way from 1 to 2.5.
    EXPECT_NEAR(front->getScale(), 1.75f, 0.02f);
    EXPECT_LT(eng::Audio::getInstance().getBackgroundMusicVolume(), musicVolume);
    // This tap falls into the blocked time and must not reach the counter.
    tap(320.0f, 20.0f);
    EXPECT_EQ(scene->touchCount, taps + 1) << "the tap on the door is the last one counted";
    // The steps now add up to 4.95 s, just short of the change of scene. The game scene and its
    // front node are read here for the last time.
    advance(2.45);
    EXPECT_EQ(screen(), scene);
    EXPECT_NEAR(front->getScale(), 2.5f, 0.01f);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying()) << "the music has faded";

    advance(0.1);
    EXPECT_NE(dynamic_cast<ClearScene*>(screen()), nullptr);
    EXPECT_TRUE(eng::Director::getInstance().isInTransition());
    // 100.5 s and the ending's 5 s make about 105.5, kept as whole seconds.
    EXPECT_EQ(DataManager::getInstance()->getTime(), 105) << "the play time with the ending's 5 s";
    // The transition began at about 5 s and takes 2 s, so it is still running at 6.95 s and over
    // at 7.15 s.
    advance(1.9);
    EXPECT_TRUE(eng::Director::getInstance().isInTransition());
    advance(0.2);
    EXPECT_FALSE(eng::Director::getInstance().isInTransition()) << "the clear screen is in 2 s later";
}

TEST_F(DoorViewTest, TheScrewsTurnOnlyUnderTheScrewdriverAndTheLastOpensTheHatchOnTheBride)
{
    const ObjectLayer::FishSchool doorFish{{320.0f, 540.0f, 130.0f, 260.0f}, 2.0f, 0.5f};
    // The door view is opened first so that its fish are there for the submarine to leave alone,
    // and so that going back at the end shows it again.
    open(DoorView::create());
    ObjectLayer* submarine = open(Submarine::create());
    ASSERT_NE(submarine, nullptr);
    EXPECT_TRUE(isFishSchool(doorFish)) << "the submarine lays no fish of its own";
    EXPECT_EQ(opacityOf(submarine, "front/open"), 0);
    EXPECT_FALSE(viewNode(submarine, "front/obj")->isVisible());
    tapView(submarine, "front/1");
    EXPECT_EQ(effectCount("screw.m4a"), 0) << "no screwdriver selected";
    EXPECT_TRUE(Submarine::currentScrewFlgs.at(0));

    select(ItemManager::DRIVER);
    // Each tap takes effect at once on the flag and on the touch, so a second tap cannot turn the
    // same screw again; only the picture takes 0.5 s to fade. Screw 1 has its flag at index 0.
    for (int screw = 1; screw <= 3; ++screw) {
        SCOPED_TRACE(screw);
        tapView(submarine, "front/" + std::to_string(screw));
        EXPECT_EQ(effectCount("screw.m4a"), screw);
        EXPECT_FALSE(isTouchable(submarine, "front/" + std::to_string(screw)));
        EXPECT_FALSE(Submarine::currentScrewFlgs.at(static_cast<size_t>(screw - 1)));
        advance(0.55);
        EXPECT_EQ(opacityOf(submarine, "front/" + std::to_string(screw)), 0);
    }
    EXPECT_FLOAT_EQ(effectVolume("screw.m4a"), 0.5f);
    EXPECT_FALSE(isUsed(ItemManager::DRIVER)) << "spent only with the last screw";

    tapView(submarine, "front/4");
    EXPECT_TRUE(isUsed(ItemManager::DRIVER));
    // Spending the driver also takes it out of the item bar, which is then empty.
    EXPECT_EQ(slotItems(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // After the last tap the content turns visible at 0.5 s but stays transparent, the sound
    // follows at 1 s, and the 2 s fade ends at 3 s. The steps check 0.45, 0.55, 1.05 and 3.05 s.
    advance(0.45);
    EXPECT_FALSE(viewNode(submarine, "front/obj")->isVisible());
    advance(0.1);
    EXPECT_TRUE(viewNode(submarine, "front/obj")->isVisible());
    EXPECT_EQ(opacityOf(submarine, "front/obj"), 0);
    EXPECT_FALSE(viewNode(submarine, "front/rabbit")->isVisible());
    EXPECT_EQ(effectCount("door_open_light.mp3"), 0);
    advance(0.5);
    EXPECT_EQ(effectCount("door_open_light.mp3"), 1) << "1 s after the last screw";
    advance(2.0);
    EXPECT_EQ(opacityOf(submarine, "front/open"), 255);
    EXPECT_EQ(opacityOf(submarine, "front/obj"), 255);
    tapView(submarine, "front/obj");
    advance(0.3);
    EXPECT_TRUE(isGot(ItemManager::BRIDE));

    // The door view below shows the open hatch, now empty.
    bar()->closeItemViewLayer();
    advance(0.5);
    tapBack();
    // The door view was built before the screws were turned, so it has to read the state again
    // when it comes back on top.
    EXPECT_EQ(shownParts(top()), (std::set<std::string>{"input", "open"}));
}

TEST_F(DoorViewTest, InTheBonusHuntTheBonusScrewdriverOpensTheHatchOnTheBonusPiece)
{
    freeTheDoor();
    use(ItemManager::BRIDE);
    // Marked as out before the clear, so the full opacity below proves that the screws were put
    // back and not merely left in.
    Submarine::currentScrewFlgs = {false, false, false, false};
    clearTheGame();
    ObjectLayer* submarine = open(Submarine::create());
    for (int screw = 1; screw <= 4; ++screw)
        EXPECT_EQ(opacityOf(submarine, "front/" + std::to_string(screw)), 255) << "the screws are back in";
    select(ItemManager::BONUS_DRIVER);
    for (int screw = 1; screw <= 4; ++screw) {
        tapView(submarine, "front/" + std::to_string(screw));
        advance(0.55);
    }
    EXPECT_TRUE(isUsed(ItemManager::BONUS_DRIVER));
    // With the 0.55 s after the last screw this makes 3.05 s, the same time the hatch needs in the
    // main game.
    advance(2.5);
    EXPECT_FALSE(viewNode(submarine, "front/obj")->isVisible());
    ASSERT_TRUE(viewNode(submarine, "front/rabbit")->isVisible());
    EXPECT_EQ(opacityOf(submarine, "front/rabbit"), 255);
    tapView(submarine, "front/rabbit");
    advance(0.3);
    // Bonus pieces share the item table with ordinary items, so a list entry is cast to an item
    // type to ask whether it was got.
    EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::SUBMARINE)));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
}

// Cases: a restart with the driver spent, and one in the bonus hunt with the bonus driver spent.
TEST_F(DoorViewTest, AfterARestartSpentScrewsStayHiddenThoughTheirFlagsAreBack)
{
    struct Case {
        std::string label;
        std::function<void()> state;
        std::string content;
    };
    const std::vector<Case> cases{
        {"main game", [] { use(ItemManager::DRIVER); }, "obj"},
        {"bonus hunt",
         [] {
             freeTheDoor();
             clearTheGame();
             use(ItemManager::BONUS_DRIVER);
         },
         "rabbit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        startOver();
        c.state();
        // Stands for a restart: the flags return to their initial value, while the spent driver is
        // read from the saved items.
        Submarine::currentScrewFlgs = ALL_SCREWS_IN;
        const ObjectLayer* submarine = open(Submarine::create());
        for (int screw = 1; screw <= 4; ++screw) {
            EXPECT_EQ(opacityOf(submarine, "front/" + std::to_string(screw)), 0);
            // The screws are hidden by opacity alone and keep their touch, unlike screws turned in
            // this visit.
            EXPECT_TRUE(isTouchable(submarine, "front/" + std::to_string(screw)));
        }
        EXPECT_EQ(opacityOf(submarine, "front/open"), 255);
        EXPECT_TRUE(viewNode(submarine, "front/" + c.content)->isVisible());
    }
}

// Cases: each back-wall view whose logic reads a node, built from a layout that lacks it.
TEST_F(DoorViewTest, AViewWhoseLayoutLacksANodeItReadsIsNotBuilt)
{
    useFixtureTables("brokenLayouts");
    // Pairs each view's create function with the log line naming the layout and the node it lacks.
    const std::vector<std::pair<std::function<ObjectLayer*()>, std::string>> cases{
        {[] { return DoorView::create(); }, "DoorView.csb: no node \"dooropen\""},
        {[] { return Refrigerator::create(); }, "Refrigerator.csb: no node \"open2\""},
        {[] { return TreasureBox::create(); }, "TreasureBox.csb: no node \"action_\""},
    };
    for (const auto& [create, line] : cases) {
        SCOPED_TRACE(line);
        // Cleared for each case, so the line found has to come from this view's own failed build.
        eng::Log::clear();
        // A failed build gives null, never a half-built view, so callers have to expect it.
        EXPECT_EQ(create(), nullptr);
        EXPECT_TRUE(eng::Log::contains(line));
    }
}

} // namespace
