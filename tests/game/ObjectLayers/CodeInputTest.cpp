/*
 * Drives the code panels of a room with taps and simulated time, and checks what they leave
 * behind: saved conditions, sounds, touch blockers, the view stack and the static entry lists. A
 * table gives each panel's answer, requirement and block time; taps() unfolds an answer into
 * button names and enter() taps them before the clock moves on. The usual course is an entry, 0.3
 * s of rest, the solve, and the close a second later. Entry lists can outlive a view, so the loops
 * over the table start a new game each round. The station tests reuse the fixture but keep one
 * view open and follow its trains instead.
 */
#include "ObjectLayers/CodeInput.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/ProgressManager.h"
#include "ObjectLayers/BackWall/DoorDrawerInputBottom.h"
#include "ObjectLayers/BackWall/DoorDrawerInputCenter.h"
#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"
#include "ObjectLayers/BackWall/DoorInput.h"
#include "ObjectLayers/BackWall/GasStationInput.h"
#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"
#include "ObjectLayers/BackWall/RefrigeratorInputTop.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputTop.h"
#include "ObjectLayers/LeftWall/BlueTrain.h"
#include "ObjectLayers/LeftWall/GreenTrain.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/TrainInputBlue.h"
#include "ObjectLayers/LeftWall/TrainInputGreen.h"
#include "ObjectLayers/RightWall/ForkliftInput.h"
#include "ObjectLayers/RightWall/SharkDrawerInputBottom.h"
#include "ObjectLayers/RightWall/SharkDrawerInputCenter.h"
#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "tests/game/support/InputLists.h"
#include "tests/game/support/ProbeView.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::ProbeView;
using game::test::RoomViewTest;

// Frames after the last tap: the entry has not stood 0.3 s yet, and then it has.
constexpr int FRAMES_BEFORE_GRACE = 17;
// Both counts hold for a frame between 0.3/19 = 0.0158 s and 0.3/17 = 0.0176 s. At a sixtieth of a
// second, 17 frames make 0.283 s and 19 make 0.317 s, which leaves a frame of slack for rounding
// on either side.
constexpr int FRAMES_PAST_GRACE = 19;

// One code panel: how it is built, the taps that lead from its defaults to its answer ("2x3" taps "2"
// three times), and its table.
struct Panel {
    const char* name;
    // A factory rather than a view, because some tests open the same panel twice and need a new
    // view each time.
    std::function<ObjectLayer*()> create;
    // The taps count from the defaults, so on a panel that keeps its entry they reach the answer
    // only after a new game. For a press order the sequence itself is the answer.
    const char* answer;
    ProgressManager::ConditionType solved;
    // Brings the panel's requirement about; null for a panel without one.
    std::function<void()> meetRequirement;
    // Seconds from the solve until touches are accepted again. It is longer than the 1 s after
    // which the panel closes, so the block outlives the view.
    double blockSeconds;
    // The entry outlives the panel (every kind but the press orders).
    bool keepsEntry;
};

// Wraps the static create() of a panel class in one common signature. The conversion to
// ObjectLayer* happens inside std::function, so T has to derive from ObjectLayer.
template <class T>
std::function<ObjectLayer*()> maker()
{
    return [] { return T::create(); };
}

// The manager is looked up when the step runs, not when the table is built. The table is built
// once and its steps run later, in whichever game is current by then.
std::function<void()> completing(ProgressManager::ConditionType condition)
{
    return [condition] { ProgressManager::getInstance()->complateCondition(condition); };
}

// Built on the first call and then shared, so references to its entries stay valid for the whole
// run. Entries 0, 1 and 10 are also picked by position in single tests; a new panel put in before
// them would shift those tests to another panel.
const std::vector<Panel>& panels()
{
    static const std::vector<Panel> all{
        {"AnemoneDrawerInputTop", maker<AnemoneDrawerInputTop>(), "1 3 4 6", ProgressManager::ANEMONE_DRAWER_INPUT_TOP_SOLVED,
         [] { RoomViewTest::select(ItemManager::BINOCULARS); }, 2.0, true},
        {"AnemoneDrawerInputCenter", maker<AnemoneDrawerInputCenter>(), "1x2 2 4",
         ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED, nullptr, 2.0, true},
        {"AnemoneDrawerInputBottom", maker<AnemoneDrawerInputBottom>(), "2x4 3x2 4 5x2 6x3",
         ProgressManager::ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED, completing(ProgressManager::FORKLIFT_DOOR_OPENED), 2.0,
         true},
        {"ForkliftInput", maker<ForkliftInput>(), "1 2x2 4 6x2", ProgressManager::FORKLIFT_INPUT_SOLVED,
         completing(ProgressManager::BLUE_TRAIN_OPENED), 3.0, true},
        {"SharkDrawerInputTop", maker<SharkDrawerInputTop>(), "1x3 2x2 3x3 4x2 5",
         ProgressManager::SHARK_DRAWER_INPUT_TOP_SOLVED, [] { RoomViewTest::use(ItemManager::SCISSORS); }, 2.0, true},
        {"SharkDrawerInputCenter", maker<SharkDrawerInputCenter>(), "1 2x2 3x2 5 6x2",
         ProgressManager::SHARK_DRAWER_INPUT_CENTER_SOLVED, nullptr, 2.0, true},
        {"SharkDrawerInputBottom", maker<SharkDrawerInputBottom>(), "1 2 4 3 2",
         ProgressManager::SHARK_DRAWER_INPUT_BOTTOM_SOLVED, nullptr, 2.0, false},
        {"TrainInputBlue", maker<TrainInputBlue>(), "3 1 2 2 1 3", ProgressManager::TRAIN_INPUT_BLUE_SOLVED,
         [] { RoomViewTest::use(ItemManager::MATCH); }, 3.5, false},
        {"TrainInputGreen", maker<TrainInputGreen>(), "1x3 2x2 3x2 4x3", ProgressManager::TRAIN_INPUT_GREEN_SOLVED,
         nullptr, 2.0, true},
        {"DoorDrawerInputTop", maker<DoorDrawerInputTop>(), "1x3 3x7 4x3", ProgressManager::DOOR_DRAWER_INPUT_TOP_SOLVED,
         nullptr, 2.0, true},
        {"DoorDrawerInputCenter", maker<DoorDrawerInputCenter>(), "2 3x4 4x2 5x3 7",
         ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED, [] { RoomViewTest::use(ItemManager::REMOCON); }, 2.0, true},
        {"DoorDrawerInputBottom", maker<DoorDrawerInputBottom>(), "1x2 2x4 3x3 4 5x3",
         ProgressManager::DOOR_DRAWER_INPUT_BOTTOM_SOLVED, [] { RoomViewTest::use(ItemManager::BRIDE); }, 2.0, true},
        {"DoorInput", maker<DoorInput>(), "1x3 2 3x2", ProgressManager::DOOR_INPUT_SOLVED, nullptr, 2.0, true},
        {"GasStationInput", maker<GasStationInput>(), "1x2 2 3x4 4x3", ProgressManager::GAS_STATION_INPUT_SOLVED,
         [] { RoomViewTest::use(ItemManager::BOOK); }, 3.0, true},
        {"RefrigeratorInputBottom", maker<RefrigeratorInputBottom>(), "1x2 4",
         ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED, nullptr, 2.0, true},
        {"RefrigeratorInputTop", maker<RefrigeratorInputTop>(), "3 2 3 2 1", ProgressManager::REFRIGERATOR_INPUT_TOP_SOLVED,
         [] { RoomViewTest::use(ItemManager::MATCH); }, 2.0, false},
    };
    return all;
}

// "1x2 4" -> {"1", "1", "4"}
std::vector<std::string> taps(const std::string& answer)
{
    std::vector<std::string> names;
    std::istringstream words(answer);
    std::string word;
    while (words >> word) {
        // Without an "x", find() gives npos, and substr(0, npos) below is the whole word, so "4"
        // is pushed once. For "3x7", times is 1, the count is read from "7", and "3" is pushed
        // seven times. A button name therefore can't contain an "x" itself.
        const size_t times = word.find('x');
        const int count = times == std::string::npos ? 1 : std::stoi(word.substr(times + 1));
        for (int i = 0; i < count; ++i)
            names.push_back(word.substr(0, times));
    }
    return names;
}

class CodeInputTest : public RoomViewTest {
protected:
    void SetUp() override
    {
        RoomViewTest::SetUp();
        // The probe view's layout.
        useFixtureTables("views");
    }
    // A fresh game with a probe view below the panel, so that its refresh shows in the journal.
    ObjectLayer* openOverProbe(const Panel& panel)
    {
        // The journal is emptied before the probe view is created, so the probe's first load is
        // counted as refresh 1. The requirement is met before the panel is created, so the panel
        // finds it fulfilled from its first frame.
        startOver();
        journal->clear();
        open(ProbeView::create("parent", journal));
        if (panel.meetRequirement)
            panel.meetRequirement();
        return open(panel.create());
    }
    // Names are those of children of the "front" node. No time is advanced here between taps, so
    // the caller decides how long the finished entry stands.
    static void enter(const ObjectLayer* view, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            tapView(view, "front/" + name);
    }
    // rfind with start position 0 can match only at the beginning of the line, which makes it a
    // prefix test: whatever follows "load parent" is accepted, and the words further along a line
    // don't count.
    static int parentRefreshes(const ProbeView::Journal& lines)
    {
        int count = 0;
        for (const std::string& line : *lines)
            count += line.rfind("load parent", 0) == 0 ? 1 : 0;
        return count;
    }

    // Shared with the probe view, so it is emptied in place and not replaced; a new vector would
    // leave the view writing to the old one.
    ProbeView::Journal journal = std::make_shared<std::vector<std::string>>();
};

// Cases: the sixteen panels that close themselves, each from its defaults with its requirement met.
TEST_F(CodeInputTest, TheAnswerSolvesOnTheFirstFrameAfterTheGraceAndThePanelClosesASecondLater)
{
    for (const Panel& panel : panels()) {
        SCOPED_TRACE(panel.name);
        ObjectLayer* view = openOverProbe(panel);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(top(), view);
        EXPECT_TRUE(isBackButtonLive());
        enter(view, taps(panel.answer));

        // The solve falls on frame 18 or 19 after the last tap, and the steps below allow for
        // either.
        frames(FRAMES_BEFORE_GRACE);
        EXPECT_FALSE(isComplete(panel.solved)) << "the entry has not stood 0.3 s";
        EXPECT_FALSE(isBackButtonLive()) << "the back button is dead while the entry waits";
        frames(FRAMES_PAST_GRACE - FRAMES_BEFORE_GRACE);
        EXPECT_TRUE(isComplete(panel.solved));
        EXPECT_EQ(savedCell("Condition.csv", std::to_string(panel.solved), "isComplate"), "1");
        EXPECT_EQ(effectCount("correct.mp3"), 1);
        EXPECT_TRUE(isBackButtonLive());
        // Only a lower bound here, since more than one blocker may be up right after the solve;
        // the exact count is checked once the panel has closed.
        EXPECT_GE(blockerCount(), 1);

        // Counted from frame 19, this stops two frames short of 1 s, or one frame short if the
        // solve came on frame 18. The three frames after it lead to one frame past the second.
        advance(1.0 - 2 * FRAME);
        EXPECT_EQ(top(), view) << "still there just before 1 s";
        EXPECT_EQ(parentRefreshes(journal), 1);
        advance(3 * FRAME);
        EXPECT_NE(top(), view) << "gone 1 s after the solve";
        // What remains is the room's bottom view and the probe view; the panel was the third.
        EXPECT_EQ(stackSize(), 2u);
        EXPECT_EQ(parentRefreshes(journal), 2) << "the parent is refreshed as the panel goes";

        // One frame past 1 s has gone by, so this ends three frames before the block does. With
        // 2.0 s: 1.0 + 1 frame + 1.0 - 4 frames = 2.0 - 3 frames. The last three frames then
        // complete the 2.0 s.
        advance(panel.blockSeconds - 1.0 - 4 * FRAME);
        EXPECT_EQ(blockerCount(), 1) << "touches are swallowed until the table's time";
        advance(3 * FRAME);
        EXPECT_EQ(blockerCount(), 0);
    }
}

TEST_F(CodeInputTest, ATapWithinTheGraceRestartsTheWait)
{
    ObjectLayer* view = openOverProbe(panels().at(1));  // AnemoneDrawerInputCenter, {1,1,1,1}
    ASSERT_NE(view, nullptr);
    // From {1,1,1,1} two taps on bar 1 and one each on bars 2 and 4 give {3,2,1,2}.
    enter(view, taps("1x2 2 4"));
    ASSERT_EQ(AnemoneDrawerInputCenter::currentBarList, AnemoneDrawerInputCenter::CORRECT_BAR_LIST);
    advance(0.25);
    // Three taps on bar 3 bring it round to 1 again: the entry is correct once more, and the wait
    // starts over from the last tap.
    enter(view, taps("3x3"));
    ASSERT_EQ(AnemoneDrawerInputCenter::currentBarList, AnemoneDrawerInputCenter::CORRECT_BAR_LIST);
    // By now 0.5 s have passed since the entry was first correct but only 0.25 s since the last
    // tap. A wait that was not restarted would have solved the panel already.
    advance(0.25);
    EXPECT_FALSE(isComplete(ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED));
    advance(0.1);
    EXPECT_TRUE(isComplete(ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED));
    // Four taps for the entry and three to bring bar 3 round.
    EXPECT_EQ(effectCount("vanity_btn.mp3"), 7);
}

// Cases: the panels with a requirement. A correct entry without it does nothing and leaves the back
// button alone; a panel that keeps its entry then solves by itself once reopened with the requirement
// met, and a press order, whose presses went with the panel, does not.
TEST_F(CodeInputTest, TheRequirementGatesTheSolve)
{
    for (const Panel& panel : panels()) {
        if (!panel.meetRequirement)
            continue;
        SCOPED_TRACE(panel.name);
        startOver();
        ObjectLayer* view = open(panel.create());
        ASSERT_NE(view, nullptr);
        enter(view, taps(panel.answer));
        // Well beyond the 0.3 s, so a solve that ignored the requirement would show here.
        advance(1.0);
        EXPECT_FALSE(isComplete(panel.solved));
        EXPECT_TRUE(isBackButtonLive());
        EXPECT_EQ(effectCount("correct.mp3"), 0);
        tapBack();
        ASSERT_EQ(stackSize(), 1u);

        // Met only after the panel was left, so the second opening is the first to see an entry
        // and a requirement together. No button is tapped from here on.
        panel.meetRequirement();
        open(panel.create());
        advance(0.25);
        EXPECT_FALSE(isComplete(panel.solved));
        advance(0.1);
        // False is expected of TrainInputBlue and RefrigeratorInputTop; the third press order,
        // SharkDrawerInputBottom, has no requirement and was skipped above.
        EXPECT_EQ(isComplete(panel.solved), panel.keepsEntry) << "about 0.3 s after it opens";
    }
}

TEST_F(CodeInputTest, TheRequirementMetWhileThePanelIsOpenSolvesIt)
{
    ObjectLayer* view = open(DoorDrawerInputCenter::create());
    enter(view, taps(panels().at(10).answer));
    advance(0.5);
    ASSERT_FALSE(isComplete(ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED));
    use(ItemManager::REMOCON);  // from its close-up over the panel
    // A single frame is enough because the wait runs from the last tap and not from the moment the
    // requirement is met. If it began again with the item, 0.3 s more would be needed.
    advance(FRAME);
    EXPECT_TRUE(isComplete(ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED))
        << "more than 0.3 s have passed since the last tap";
}

TEST_F(CodeInputTest, TheBinocularsAreSpentByTheirPanelsSolve)
{
    const Panel& panel = panels().at(0);
    ObjectLayer* view = openOverProbe(panel);
    ASSERT_EQ(bar()->getCurrentItemCount(), 1);
    enter(view, taps(panel.answer));
    // Long enough for the solve but short of the close a second later, so the item has to be spent
    // by the solve itself and not by the panel's leaving.
    advance(0.35);
    EXPECT_TRUE(isComplete(panel.solved));
    EXPECT_TRUE(isUsed(ItemManager::BINOCULARS));
    EXPECT_EQ(bar()->getCurrentItemCount(), 0) << "they left the item bar";
}

// Cases: every panel that keeps its entry, entered halfway, left and reopened.
TEST_F(CodeInputTest, KeptEntriesOutliveThePanelAndGoBackToTheirDefaultsOnANewGame)
{
    for (const Panel& panel : panels()) {
        if (!panel.keepsEntry)
            continue;
        SCOPED_TRACE(panel.name);
        startOver();
        if (panel.meetRequirement)
            panel.meetRequirement();
        const std::vector<std::string> names = taps(panel.answer);
        // The cut may fall between two taps of one button: "1x2 4" is three taps, so the first
        // opening gets "1" and the second "1" and "4". Neither part is the answer by itself, so a
        // solve proves that the two were added up.
        const size_t half = names.size() / 2;
        enter(open(panel.create()), {names.begin(), names.begin() + static_cast<long>(half)});
        tapBack();
        advance(0.2);
        ASSERT_EQ(stackSize(), 1u);

        enter(open(panel.create()), {names.begin() + static_cast<long>(half), names.end()});
        advance(0.35);
        EXPECT_TRUE(isComplete(panel.solved)) << "the second opening went on from the first one's entry";

        // Goes over the whole set of lists, not just the one this panel wrote, so a list left out
        // of the reset is found by name.
        ProgressManager::getInstance()->resetAllData();
        for (const game::test::InputList& list : game::test::inputLists())
            EXPECT_TRUE(list.isDefault()) << list.name;
    }
}

// Cases: the three press orders, whose presses are forgotten when the panel goes.
TEST_F(CodeInputTest, PressesOfAnEarlierOpeningDoNotCount)
{
    for (const Panel& panel : panels()) {
        if (panel.keepsEntry)
            continue;
        SCOPED_TRACE(panel.name);
        startOver();
        if (panel.meetRequirement)
            panel.meetRequirement();
        // For "1 2 4 3 2" the first opening gets 1 2 4 3 and the second only the closing 2.
        // Together they would be the answer, so a solve here would mean the earlier presses were
        // kept.
        std::vector<std::string> names = taps(panel.answer);
        const std::string last = names.back();
        names.pop_back();
        enter(open(panel.create()), names);
        tapBack();
        advance(0.2);
        ObjectLayer* again = open(panel.create());
        enter(again, {last});
        advance(0.5);
        EXPECT_FALSE(isComplete(panel.solved));
        // Any longer run that ends with the answer counts.
        enter(again, taps(panel.answer));
        advance(0.35);
        EXPECT_TRUE(isComplete(panel.solved));
    }
}

// Cases: every panel, opened again after it was solved.
TEST_F(CodeInputTest, ASolvedPanelIgnoresTapsSilently)
{
    for (const Panel& panel : panels()) {
        SCOPED_TRACE(panel.name);
        startOver();
        if (panel.meetRequirement)
            panel.meetRequirement();
        // The condition is set directly, so no entry is made and no solve sound is played before
        // the panel opens.
        complete(panel.solved);
        // Taken after the requirement step and compared as a difference, so a sound made on the
        // way here doesn't count against the taps.
        const int sounds = effectCount("vanity_btn.mp3");
        ObjectLayer* view = open(panel.create());
        const std::vector<game::test::InputList>& lists = game::test::inputLists();
        // Recorded with the panel already open, so that only the effect of the taps is measured. A
        // list counts as unchanged if it is still at its defaults, or still away from them.
        std::vector<bool> defaults;
        for (const auto& list : lists)
            defaults.push_back(list.isDefault());
        enter(view, taps(panel.answer));
        // Longer than the 0.3 s wait and the 1 s close together, so a second solve would have
        // sounded and taken the panel off the top.
        advance(1.5);
        EXPECT_EQ(effectCount("vanity_btn.mp3"), sounds);
        EXPECT_EQ(effectCount("correct.mp3"), 0);
        EXPECT_EQ(top(), view);
        for (size_t i = 0; i < lists.size(); ++i)
            EXPECT_EQ(lists[i].isDefault(), defaults[i]) << lists[i].name;
    }
}

TEST_F(CodeInputTest, APanelThatLeavesWhileItsEntryWaitsGivesTheBackButtonBack)
{
    ObjectLayer* view = open(DoorInput::create());
    enter(view, taps("1x3 2 3x2"));
    frames(5);
    ASSERT_FALSE(isBackButtonLive());
    // The view is taken off directly because the back button is dead during the wait. The panel is
    // what switched the button off, so it has to give it back on leaving, or the player would be
    // stuck in the next view.
    game()->removeObjectLayer();
    frames(1);
    EXPECT_TRUE(isBackButtonLive());
    EXPECT_FALSE(isComplete(ProgressManager::DOOR_INPUT_SOLVED));
}

// Cases: a bar of each range, tapped round once; the picture shown follows the value.
TEST_F(CodeInputTest, BarsStepToTheirHighestValueAndBackToTheLowest)
{
    struct Case {
        std::function<ObjectLayer*()> create;
        const char* button;
        std::vector<int> values;  // after each tap
    };
    const std::vector<Case> cases{
        {maker<AnemoneDrawerInputTop>(), "2", {1, 0, 1}},
        {maker<AnemoneDrawerInputCenter>(), "1", {2, 3, 1}},
        {maker<SharkDrawerInputTop>(), "5", {1, 2, 3, 0}},
        {maker<DoorDrawerInputCenter>(), "5", {2, 3, 4, 5, 1}},
        {maker<DoorDrawerInputCenter>(), "6", {2, 1, 2}},
        {maker<DoorDrawerInputBottom>(), "1", {1, 2, 3, 4, 0}},
        {maker<DoorInput>(), "3", {2, 3, 4, 5, 1}},
    };
    for (const Case& c : cases) {
        // The expected values start from the defaults, and a bar turned in an earlier round could
        // otherwise keep its value.
        startOver();
        ObjectLayer* view = open(c.create());
        SCOPED_TRACE(view->getChildren().front()->getName() + " bar " + c.button);
        const eng::Node* bar = viewNode(view, std::string("front/") + c.button);
        for (const int value : c.values) {
            tapView(view, std::string("front/") + c.button);
            EXPECT_EQ(bar->getTag(), value);
            // The tag carries the bar's value and the picture children are named after values. At
            // value 0 no picture may show; at 3 only "3" may. Bars have different ranges, so
            // pictures that don't exist are skipped.
            for (int picture = 1; picture <= 5; ++picture) {
                if (const eng::Node* shown = bar->getChildByName(std::to_string(picture))) {
                    EXPECT_EQ(shown->isVisible(), picture == value) << "picture " << picture;
                }
            }
        }
    }
}

TEST_F(CodeInputTest, ADialTurnsFromNineBackToZero)
{
    ObjectLayer* view = open(DoorDrawerInputTop::create());
    auto* dial = dynamic_cast<eng::ui::Button*>(viewNode(view, "front/3"));
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->getTitleText(), "0");
    // Unlike a bar's, a dial's tag is its button number and not its value; the digit is read from
    // the title.
    EXPECT_EQ(dial->getTag(), 3);
    // Nine taps reach the highest digit and the tenth wraps to 0, which also puts the entry list
    // back to all zeros.
    for (int i = 0; i < 9; ++i)
        tapView(view, "front/3");
    EXPECT_EQ(dial->getTitleText(), "9");
    tapView(view, "front/3");
    EXPECT_EQ(dial->getTitleText(), "0");
    EXPECT_EQ(DoorDrawerInputTop::currentPasswords, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(CodeInputTest, AColourCyclesThroughThePaletteAndShowsItsTint)
{
    ObjectLayer* view = open(AnemoneDrawerInputBottom::create());
    const eng::Node* button = viewNode(view, "front/4");
    EXPECT_EQ(button->getColor(), AnemoneDrawerInputBottom::getColor(0));
    for (const int colour : {1, 2, 3, 4, 0}) {
        tapView(view, "front/4");
        EXPECT_EQ(button->getTag(), colour);
        EXPECT_EQ(button->getColor(), AnemoneDrawerInputBottom::getColor(colour));
        // Buttons are numbered from 1 and the list from 0, so button "4" writes index 3.
        EXPECT_EQ(AnemoneDrawerInputBottom::currentColorTypes.at(3), colour);
    }
}

// Cases: the three palettes, colour by colour.
TEST_F(CodeInputTest, EachColourPanelHasItsPalette)
{
    // The cycling test compares a button with getColor() itself and would accept a wrong palette.
    // Here the colours are written out, so a changed value or a changed order fails.
    struct Case {
        const char* panel;
        eng::Color3B (*getColor)(int);
        std::vector<eng::Color3B> colours;
    };
    const std::vector<Case> cases{
        {"AnemoneDrawerInputBottom", &AnemoneDrawerInputBottom::getColor,
         {{204, 204, 204}, {140, 113, 88}, {198, 192, 110}, {186, 112, 143}, {87, 129, 163}}},
        {"GasStationInput", &GasStationInput::getColor,
         {{225, 225, 225}, {124, 211, 147}, {207, 152, 1}, {211, 141, 169}, {83, 140, 211}}},
        {"RefrigeratorInputBottom", &RefrigeratorInputBottom::getColor, {{255, 255, 255}, {63, 63, 63}, {229, 136, 32}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        for (size_t index = 0; index < c.colours.size(); ++index)
            EXPECT_EQ(c.getColor(static_cast<int>(index)), c.colours[index]) << "colour " << index;
    }
}

TEST_F(CodeInputTest, TheRefrigeratorsMiddleButtonsMoveTogetherAndTintTheirCells)
{
    using Colors = std::vector<RefrigeratorInputBottom::ColorType>;
    ObjectLayer* view = open(RefrigeratorInputBottom::create());
    // The colour is shown on separate "obj" nodes; the buttons over them stay white.
    const auto cellColor = [view](int n) { return viewNode(view, "front/obj" + std::to_string(n))->getColor(); };
    // Copies the enum values into ints, so that they can be compared with plain numbers and
    // printed readably on failure.
    const auto list = [] {
        std::vector<int> values;
        for (const auto colour : RefrigeratorInputBottom::currentColorTypes)
            values.push_back(colour);
        return values;
    };
    tapView(view, "front/2");
    EXPECT_EQ(list(), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(cellColor(2), (eng::Color3B{63, 63, 63}));
    EXPECT_EQ(cellColor(3), (eng::Color3B{63, 63, 63}));
    EXPECT_EQ(viewNode(view, "front/3")->getTag(), 1);
    EXPECT_EQ(viewNode(view, "front/2")->getColor(), eng::Color3B::WHITE) << "the buttons keep their own look";
    // Buttons 2 and 3 are one pair: a tap on either steps both values, here from 1 to 2. The third
    // tap, again on button 2, takes both past the last of three colours to 0.
    tapView(view, "front/3");
    EXPECT_EQ(list(), (std::vector<int>{0, 2, 2, 0}));
    EXPECT_EQ(cellColor(2), (eng::Color3B{229, 136, 32}));
    tapView(view, "front/2");
    EXPECT_EQ(list(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(effectCount("vanity_btn.mp3"), 3) << "one sound a tap";
    // The pair is back at 0, so these taps make {2,0,0,1}: the outer buttons move alone.
    enter(view, taps("1x2 4"));
    EXPECT_EQ(RefrigeratorInputBottom::currentColorTypes, Colors(RefrigeratorInputBottom::CORRECT_COLOR_TYPES));
    EXPECT_EQ(cellColor(1), (eng::Color3B{229, 136, 32}));
    EXPECT_EQ(cellColor(4), (eng::Color3B{63, 63, 63}));
}

TEST_F(CodeInputTest, TheExitDoorsPanelRaisesItsArrow)
{
    ObjectLayer* view = open(DoorInput::create());
    EXPECT_FLOAT_EQ(viewNode(view, "front/arrow")->getPositionY(), 480.0f + 100.0f);
}

TEST_F(CodeInputTest, APanelWhoseLayoutLacksAButtonIsNotBuilt)
{
    // Replaces the tables chosen in SetUp, so it has to come before create(), which reads the
    // layout. A missing button makes create() return null and leaves a log line naming the node.
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(TrainInputGreen::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("TrainInputGreen.csb: no node \"4\""));
}

// The station: its dials call a train and send it away, and it never closes itself.
class StationInputTest : public CodeInputTest {
protected:
    // Opens the station for each test in the class. A test that leaves it must assign station
    // again after reopening, because the helpers below read through that pointer.
    void SetUp() override
    {
        CodeInputTest::SetUp();
        station = open(StationInput::create());
        ASSERT_NE(station, nullptr);
    }
    bool trainShown(const char* train) const { return viewNode(station, std::string("front/") + train)->isVisible(); }
    // 255 is a fully dark platform and 0 a clear one. The cover hangs directly under the view and
    // not under "front".
    uint8_t coverOpacity() const { return viewNode(station, "black")->getOpacity(); }

    ObjectLayer* station = nullptr;
};

TEST_F(StationInputTest, TheGreenCodeCallsTheGreenTrainBehindTheDarkenedPlatform)
{
    // From zeros this makes {1,2,1,5}: the third dial needs one tap and the fourth five.
    enter(station, taps("1 2x2 3 4x5"));
    ASSERT_EQ(StationInput::currentPasswords, StationInput::GREEN);
    frames(FRAMES_PAST_GRACE);
    EXPECT_EQ(effectCount("train2.mp3"), 1);
    EXPECT_TRUE(isComplete(ProgressManager::GREEN_TRAIN_CALLED));
    EXPECT_EQ(blockerCount(), 2) << "the 1 s ignore and the 1.5 s block";
    EXPECT_FALSE(trainShown("green"));
    // Half a second into the call the cover is at its darkest, and the train has to be visible
    // already, so that it is simply there when the cover fades.
    advance(0.5);
    EXPECT_EQ(coverOpacity(), 255);
    EXPECT_TRUE(trainShown("green")) << "shown while the platform is dark";
    EXPECT_FALSE(trainShown("blue"));
    // Together with the 0.5 s above this is one frame past 1.5 s, when the longer of the two
    // blocks ends.
    advance(1.0 + FRAME);
    EXPECT_EQ(coverOpacity(), 0);
    EXPECT_EQ(blockerCount(), 0);
    EXPECT_EQ(top(), station) << "the station stays open";
    EXPECT_TRUE(isBackButtonLive());
    EXPECT_EQ(effectCount("correct.mp3"), 0);
}

TEST_F(StationInputTest, ADialTurnedWhileATrainStandsSendsItAwayAndTheCodeCallsItAgain)
{
    enter(station, taps("1 2x2 3 4x5"));
    // Covers the 0.3 s wait and the 1.5 s block, 1.8 s in all; a tap made sooner would be
    // swallowed.
    advance(2.0);
    ASSERT_TRUE(trainShown("green"));
    tapView(station, "front/1");
    EXPECT_EQ(StationInput::currentPasswords, (std::vector<int>{2, 2, 1, 5}));
    // The departure sounds with the tap itself, with no 0.3 s wait; only a call waits for the
    // entry to stand.
    EXPECT_EQ(effectCount("train2.mp3"), 2);
    advance(0.5);
    EXPECT_FALSE(trainShown("green"));
    EXPECT_FALSE(trainShown("blue"));
    // Brings the time since the departure to 1.6 s, past its 1.5 s block, so the next taps get
    // through.
    advance(1.1);
    // Round again from 2 to 1: the green code once more.
    enter(station, taps("1x9"));
    // The dial passes through eight other digits on its way to 1, and only the entry that stands
    // for 0.3 s calls a train: one more sound, three in all.
    advance(0.35);
    EXPECT_EQ(effectCount("train2.mp3"), 3);
    advance(0.5);
    EXPECT_TRUE(trainShown("green"));
}

TEST_F(StationInputTest, TheBlueCodeWaitsForTheMatchAndIsDiscardedWithoutIt)
{
    enter(station, taps("1x2 2 4x3"));
    ASSERT_EQ(StationInput::currentPasswords, StationInput::BLUE);
    // The wait has run out without effect. The back button has to stay live, since the player
    // needs to leave to fetch the match.
    advance(1.0);
    EXPECT_EQ(effectCount("train2.mp3"), 0);
    EXPECT_TRUE(isBackButtonLive());
    tapBack();
    advance(0.2);
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_EQ(StationInput::currentPasswords, StationInput::DEFAULT_PASSWORDS) << "not kept once the player leaves";

    // Same taps as before, but the discarded entry means they start from the defaults again.
    use(ItemManager::MATCH);
    station = open(StationInput::create());
    enter(station, taps("1x2 2 4x3"));
    advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::BLUE_TRAIN_CALLED));
    advance(0.5);
    EXPECT_TRUE(trainShown("blue"));
    tapBack();
    advance(0.2);
    EXPECT_EQ(StationInput::currentPasswords, StationInput::BLUE) << "kept once the match is spent";
}

// A refresh of the panel while the blue code waits for the match (after the television animation, say)
// brings no train, so the next dial neither sends one away nor records a call.
TEST_F(StationInputTest, TheBlueCodeWithoutTheMatchBringsNoTrainOnARefresh)
{
    enter(station, taps("1x2 2 4x3"));
    advance(0.5);
    // The refresh is made by hand while the list equals the blue code. Showing the train from the
    // list alone would be wrong here, because the match is not spent.
    station->loadLayer();
    EXPECT_FALSE(trainShown("blue"));
    // Leaves the blue code as {2,1,0,4}. If the refresh had marked a train as standing, this tap
    // would send it away with a sound.
    tapView(station, "front/4");
    advance(1.0);
    EXPECT_EQ(effectCount("train2.mp3"), 0);
    EXPECT_FALSE(isComplete(ProgressManager::BLUE_TRAIN_CALLED));
    // The check still runs: the green code calls its train.
    enter(station, taps("1x9 2 3 4"));
    ASSERT_EQ(StationInput::currentPasswords, StationInput::GREEN);
    advance(0.35);
    EXPECT_EQ(effectCount("train2.mp3"), 1);
}

TEST_F(StationInputTest, AStationOpenedWithATrainCalledShowsItAndWaitsForADial)
{
    tapBack();
    advance(0.2);
    // Written once the first station has gone, since leaving can put the entry back to its
    // defaults, and before the next one is created, which reads the list to decide whether a train
    // stands.
    StationInput::currentPasswords = StationInput::GREEN;
    station = open(StationInput::create());
    EXPECT_TRUE(trainShown("green"));
    advance(1.0);
    EXPECT_EQ(effectCount("train2.mp3"), 0) << "no check runs while a train stands";
    tapView(station, "front/green");
    frames(1);
    EXPECT_NE(dynamic_cast<GreenTrain*>(top()), nullptr);
}

TEST_F(StationInputTest, TheBlueTrainAtThePlatformOpensItsView)
{
    tapBack();
    advance(0.2);
    // The match has to be spent before the station opens, because the blue code without it shows
    // no train to tap.
    use(ItemManager::MATCH);
    StationInput::currentPasswords = StationInput::BLUE;
    station = open(StationInput::create());
    tapView(station, "front/blue");
    frames(1);
    EXPECT_NE(dynamic_cast<BlueTrain*>(top()), nullptr);
}

TEST_F(StationInputTest, AfterARestartNoTrainStandsAtThePlatform)
{
    enter(station, taps("1 2x2 3 4x5"));
    advance(2.0);
    ASSERT_TRUE(isComplete(ProgressManager::GREEN_TRAIN_CALLED));
    // A restart: the saved tables stay, the process's lists start over.
    eng::Director::getInstance().reset();
    // The director is reset first, and the game is then started afresh on the saved tables.
    restart();
    runGameWithBars();
    EXPECT_TRUE(isComplete(ProgressManager::GREEN_TRAIN_CALLED));
    station = open(StationInput::create());
    // The saved condition still says the train was called, but the platform goes by the dials'
    // list, which is back at its defaults. The condition alone must not bring a train.
    EXPECT_FALSE(trainShown("green"));
    EXPECT_FALSE(trainShown("blue"));
}

} // namespace
