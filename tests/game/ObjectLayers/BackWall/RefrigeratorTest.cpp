/*
 * Checks the refrigerator view and what opens from it: the two door panels, the television, the
 * mannequin and the treasure box. A solved panel unlocks its door, which then opens once by itself
 * 1 s later and afterwards shuts and opens on taps. The pictures follow the saved items and
 * conditions, while the colour strip also follows the bottom panel's static entry. Tests put the
 * state in place before they create a view, and step time around each delay.
 */
#include "ObjectLayers/BackWall/Refrigerator.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/BackWall/MannequinNearRefrigerator.h"
#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"
#include "ObjectLayers/BackWall/RefrigeratorInputTop.h"
#include "ObjectLayers/BackWall/RefrigeratorTv.h"
#include "ObjectLayers/BackWall/TreasureBox.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::RoomViewTest;

// The bonus list's entry as an item type, since the piece is got and asked for like any other
// item.
const ItemManager::ItemType TREASURE_PIECE = static_cast<ItemManager::ItemType>(BonusListLayer::TREASURE_BOX);

class RefrigeratorTest : public RoomViewTest {
protected:
    // The doors that stand open and the item spots that show.
    static std::set<std::string> openParts(const ObjectLayer* view)
    {
        // Doors are judged by opacity because a shut door is the same node at opacity 0, which
        // still has to take the tap that opens it. Item spots are judged by whether they show.
        std::set<std::string> open;
        for (const char* door : {"open1", "open2"}) {
            if (opacityOf(view, std::string("front/") + door) == 255)
                open.insert(door);
        }
        for (const char* item : {"item1", "item2"}) {
            if (shown(view, std::string("front/") + item))
                open.insert(item);
        }
        return open;
    }
    static void unlockBoth()
    {
        // Each door needs both conditions. Solved without opened would leave a first opening due 1
        // s after the view is created.
        for (const ProgressManager::ConditionType condition :
             {ProgressManager::REFRIGERATOR_INPUT_TOP_SOLVED, ProgressManager::REFRIGERATOR_TOP_OPENED,
              ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED, ProgressManager::REFRIGERATOR_BOTTOM_OPENED})
            complete(condition);
    }
    static eng::Color3B stripColor(const ObjectLayer* view, int cell)
    {
        return viewNode(view, "front/" + std::to_string(cell))->getColor();
    }
    static std::vector<eng::Color3B> strip(const ObjectLayer* view)
    {
        // In order from cell 1 to cell 4, so a whole strip can be compared at once.
        std::vector<eng::Color3B> colors;
        for (int cell = 1; cell <= 4; ++cell)
            colors.push_back(stripColor(view, cell));
        return colors;
    }
};

TEST_F(RefrigeratorTest, ALockedDoorOpensItsOwnPanel)
{
    const ObjectLayer* fridge = open(Refrigerator::create());
    ASSERT_NE(fridge, nullptr);
    tapView(fridge, "front/open1");
    frames(1);
    EXPECT_NE(dynamic_cast<RefrigeratorInputTop*>(top()), nullptr);
    // The refrigerator has to be back on top before its other door can be tapped.
    tapBack();
    advance(0.25);
    tapView(fridge, "front/open2");
    frames(1);
    EXPECT_NE(dynamic_cast<RefrigeratorInputBottom*>(top()), nullptr);
    EXPECT_EQ(effectCount("refrigerator_open.mp3"), 0);
}

TEST_F(RefrigeratorTest, ASolvedPanelUnlocksItsDoorWhichOpens1SecondLaterOnItsItem)
{
    const ObjectLayer* fridge = open(Refrigerator::create());
    tapView(fridge, "front/open2");
    frames(1);
    complete(ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED);
    // Removing the panel brings the refrigerator back on top, where it finds the panel solved. The
    // opening is completed and saved at that moment, though the door itself waits.
    game()->removeObjectLayer();
    EXPECT_TRUE(isComplete(ProgressManager::REFRIGERATOR_BOTTOM_OPENED));
    EXPECT_EQ(savedCell("Condition.csv", "2031", "isComplate"), "1");
    // The two steps reach 0.95 s and 1.05 s, on either side of the 1 s delay.
    advance(0.95);
    EXPECT_TRUE(openParts(fridge).empty());
    advance(0.1);
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open2", "item2"}));
    EXPECT_EQ(effectCount("refrigerator_open.mp3"), 1);

    tapView(fridge, "front/item2");
    advance(0.3);
    EXPECT_TRUE(isGot(ItemManager::AIR_PUMP));
    bar()->closeItemViewLayer();
    advance(0.5);
    // Shut on a tap, and open again on the next with nothing behind it.
    tapView(fridge, "front/open2");
    EXPECT_TRUE(openParts(fridge).empty());
    tapView(fridge, "front/open2");
    // The door opens without "item2", because the pump was taken.
    EXPECT_EQ(openParts(fridge), std::set<std::string>{"open2"});
    EXPECT_EQ(effectCount("refrigerator_open.mp3"), 3) << "the same sound opens and shuts";
    // Unchanged by the taps: an unlocked door no longer puts its panel on the stack.
    EXPECT_EQ(stackSize(), 2u);
}

TEST_F(RefrigeratorTest, TheDoorsAreIndependentButOpeningOneHidesTheOthersItem)
{
    // Both openings are marked as done, so only the taps below move the doors.
    unlockBoth();
    const ObjectLayer* fridge = open(Refrigerator::create());
    advance(1.5);
    EXPECT_TRUE(openParts(fridge).empty()) << "both doors start shut; no first opening is due";
    tapView(fridge, "front/open2");
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open2", "item2"}));
    // At most one item shows, that of the door opened last: opening the top door brings up item1
    // and hides item2, though the bottom door stays open.
    tapView(fridge, "front/open1");
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open1", "open2", "item1"}));
    // Shutting and opening the bottom door again makes it the last one opened, so item2 takes over
    // from item1.
    tapView(fridge, "front/open2");
    tapView(fridge, "front/open2");
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open1", "open2", "item2"}));
    // Shutting the top door leaves the bottom door and its item as they were.
    tapView(fridge, "front/open1");
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open2", "item2"}));
}

// Both panels seen solved by a new view; the player opens the top door, then the bottom one, before
// the first openings are due.
TEST_F(RefrigeratorTest, ATapBeforeTheFollowUpOpensADoorOnlyOnce)
{
    // Neither opening is marked as done, so the new view has two follow-ups due at 1 s.
    complete(ProgressManager::REFRIGERATOR_INPUT_TOP_SOLVED);
    complete(ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED);
    const ObjectLayer* fridge = open(Refrigerator::create());
    advance(0.3);
    tapView(fridge, "front/open1");
    // Tapped second on purpose. If the top door's follow-up ran all the same, it would bring item1
    // back and hide item2.
    tapView(fridge, "front/open2");
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open1", "open2", "item2"}));
    // Now at 1.3 s, past both follow-ups. Two sounds mean that only the taps opened anything.
    advance(1.0);
    EXPECT_EQ(effectCount("refrigerator_open.mp3"), 2);
    EXPECT_EQ(openParts(fridge), (std::set<std::string>{"open1", "open2", "item2"}))
        << "the follow-ups find both doors open and leave the bottom item showing";
}

TEST_F(RefrigeratorTest, TheStripRepeatsTheBottomPanelsEntryAndItsAnswerOnceSolved)
{
    // The strip's colours are fetched by type from the panel, so the test holds no colour values
    // of its own.
    const eng::Color3B white = RefrigeratorInputBottom::getColor(0);
    const eng::Color3B grey = RefrigeratorInputBottom::getColor(1);
    const eng::Color3B orange = RefrigeratorInputBottom::getColor(2);
    ObjectLayer* fridge = open(Refrigerator::create());
    EXPECT_EQ(strip(fridge), (std::vector<eng::Color3B>{white, white, white, white}));

    // An entry made on the panel shows when the view comes back on top.
    tapView(fridge, "front/open2");
    frames(1);
    tapView(top(), "front/2");
    // The strip still shows the old entry, because the refrigerator reads it again only on coming
    // back on top.
    EXPECT_EQ(strip(fridge), (std::vector<eng::Color3B>{white, white, white, white}));
    tapBack();
    advance(0.25);
    // The single tap on the panel's 2 turned two cells of the strip grey, the second and the
    // third.
    EXPECT_EQ(strip(fridge), (std::vector<eng::Color3B>{white, grey, grey, white}));

    // After a restart the entry is back at its default, while the solved panel keeps its answer shown.
    complete(ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED);
    complete(ProgressManager::REFRIGERATOR_BOTTOM_OPENED);
    // The entry is static and would be back at its default after a restart, whereas the conditions
    // are saved. The strip below can therefore come only from the solved condition.
    RefrigeratorInputBottom::currentColorTypes = RefrigeratorInputBottom::DEFAULT_COLOR_TYPES;
    tapBack();
    advance(0.25);
    fridge = open(Refrigerator::create());
    EXPECT_EQ(strip(fridge), (std::vector<eng::Color3B>{orange, white, white, grey}));
}

// Cases: the refrigerator's pictures along the game and into the bonus hunt.
TEST_F(RefrigeratorTest, TheBoxTheTelevisionAndTheBonusMarkerFollowTheState)
{
    struct Case {
        std::string label;
        std::function<void()> state;
        bool box;
        bool tvOn;
        bool match;
        bool rabbit;
    };
    // The television needs the remote spent and goes dark again once the match is spent, which
    // leaves the match showing in front of it. The bonus marker needs the cleared game and goes
    // away with its piece. The box, once got, stays away in the bonus hunt too.
    const std::vector<Case> cases{
        {"a new game", [] {}, true, false, false, false},
        {"the television on", [] { use(ItemManager::REMOCON); }, true, true, false, false},
        {"the match got", [] { use(ItemManager::REMOCON); got(ItemManager::MATCH); }, true, true, false, false},
        {"the match spent", [] { use(ItemManager::REMOCON); use(ItemManager::MATCH); }, true, false, true, false},
        {"the box dug up", [] { got(ItemManager::BOX); }, false, false, false, false},
        {"the bonus hunt", [] { got(ItemManager::BOX); complete(ProgressManager::GAME_CLEAR); }, false, false, false, true},
        {"the piece found",
         [] {
             got(ItemManager::BOX);
             complete(ProgressManager::GAME_CLEAR);
             got(TREASURE_PIECE);
         },
         false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        startOver();
        c.state();
        const ObjectLayer* fridge = open(Refrigerator::create());
        // The box is hidden by opacity alone, so its spot still takes taps after it is dug up; the
        // other three are shown or hidden outright.
        EXPECT_EQ(opacityOf(fridge, "front/box"), c.box ? 255 : 0);
        EXPECT_EQ(shown(fridge, "front/tv/tv"), c.tvOn);
        EXPECT_EQ(shown(fridge, "front/tv/obj"), c.match);
        EXPECT_EQ(shown(fridge, "front/rabbit"), c.rabbit);
    }
}

TEST_F(RefrigeratorTest, TheCloseUpsOpenAndLayTheirFishWithTheBoxGoneToo)
{
    // The box is got beforehand to prove that its empty spot still opens the close-up, which the
    // bonus hunt needs.
    got(ItemManager::BOX);
    const ObjectLayer* fridge = open(Refrigerator::create());
    const ObjectLayer::FishSchool fridgeFish{{318.0f, 735.0f, 620.0f, 420.0f}, 2.0f, 0.5f};
    EXPECT_TRUE(isFishSchool(fridgeFish));
    struct Case {
        std::string zone;
        std::function<bool()> isOpened;
        ObjectLayer::FishSchool fish;
    };
    // The order matters for the last case. The television has laid its own fish just before, so
    // finding the refrigerator's under the treasure box also proves that they were laid again on
    // the way back.
    const std::vector<Case> cases{
        {"front/obj", [] { return dynamic_cast<MannequinNearRefrigerator*>(top()) != nullptr; },
         {{442.0f, 838.0f, 250.0f, 550.0f}, 2.0f, 0.5f}},
        {"front/tv", [] { return dynamic_cast<RefrigeratorTv*>(top()) != nullptr; },
         {{320.0f, 700.0f, 640.0f, 750.0f}, 2.0f, 0.5f}},
        // the treasure box lays none: the refrigerator's stay
        {"front/box", [] { return dynamic_cast<TreasureBox*>(top()) != nullptr; }, fridgeFish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        tapView(fridge, c.zone);
        // The opened view is on top after one frame.
        frames(1);
        EXPECT_TRUE(c.isOpened());
        EXPECT_TRUE(isFishSchool(c.fish));
        tapBack();
        advance(0.25);
    }
}

// Cases: the remote spent, the match got, the match spent.
TEST_F(RefrigeratorTest, TheTelevisionCloseUpShowsTheSetFromTheRemoteUntilTheMatchIsGot)
{
    struct Case {
        std::function<void()> state;
        bool tv;
        bool match;
    };
    // The close-up hides the set as soon as the match is got, whereas the refrigerator view goes
    // on showing it until the match is spent. With the match spent, both show the match instead.
    const std::vector<Case> cases{
        {[] {}, false, false},
        {[] { use(ItemManager::REMOCON); }, true, false},
        {[] { use(ItemManager::REMOCON); got(ItemManager::MATCH); }, false, false},
        {[] { use(ItemManager::REMOCON); use(ItemManager::MATCH); }, false, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Each state starts from a new game, so the remote and the match of the case before do not
        // carry over.
        startOver();
        cases[i].state();
        const ObjectLayer* tv = open(RefrigeratorTv::create());
        EXPECT_EQ(shown(tv, "front/tv"), cases[i].tv);
        EXPECT_EQ(shown(tv, "front/obj"), cases[i].match);
    }
}

TEST_F(RefrigeratorTest, TheShovelDigsUpTheBoxInOneAndAHalfSeconds)
{
    const ObjectLayer* box = open(TreasureBox::create());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(shown(box, "front/bonus"));
    tapView(box, "front/obj");
    // Longer than a whole dig, so a dig started without the shovel would be finished by now.
    advance(2.0);
    EXPECT_FALSE(isGot(ItemManager::BOX)) << "nothing selected: nothing happens";
    EXPECT_EQ(blockerCount(), 0);

    select(ItemManager::SHOVEL);
    tapView(box, "front/obj");
    // Input is blocked from the tap on, so a second tap cannot start another dig.
    EXPECT_GE(blockerCount(), 1);
    advance(0.5);
    EXPECT_EQ(opacityOf(box, "front/action_"), 255);
    // The steps reach 1.45 s, then 1.55 s. The shovel is spent and the box got together at 1.5 s,
    // not at the tap.
    advance(0.95);
    EXPECT_FALSE(isUsed(ItemManager::SHOVEL));
    advance(0.1);
    EXPECT_TRUE(isUsed(ItemManager::SHOVEL));
    EXPECT_TRUE(isGot(ItemManager::BOX));
    EXPECT_EQ(closeUps().size(), 1u);
    // The dig must not play this sound.
    EXPECT_EQ(effectCount("greate.mp3"), 0);
    advance(0.25);
    // At 1.8 s the box and the digging picture have both faded out.
    EXPECT_EQ(opacityOf(box, "front/obj"), 0);
    EXPECT_EQ(opacityOf(box, "front/action_"), 0);
    advance(0.2);
    EXPECT_EQ(blockerCount(), 0) << "input comes back 1.7 s after the tap";
}

TEST_F(RefrigeratorTest, AfterTheClearTheBonusShovelDigsUpTheBonusPieceWhereTheBoxLay)
{
    got(ItemManager::BOX);
    complete(ProgressManager::GAME_CLEAR);
    const ObjectLayer* box = open(TreasureBox::create());
    // Faded but still the node to tap: the bonus shovel is used on the same spot as the first one.
    EXPECT_EQ(opacityOf(box, "front/obj"), 0);
    EXPECT_TRUE(shown(box, "front/bonus"));
    select(ItemManager::BONUS_SHOVEL);
    tapView(box, "front/obj");
    // Just past the 1.5 s that the main game's dig takes as well.
    advance(1.55);
    EXPECT_TRUE(isUsed(ItemManager::BONUS_SHOVEL));
    EXPECT_TRUE(isGot(TREASURE_PIECE));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(effectCount("itemGet.mp3"), 1);
    advance(0.25);
    EXPECT_EQ(opacityOf(box, "front/bonus"), 0);
}

TEST_F(RefrigeratorTest, ADigAfterThePieceIsFoundGivesNothing)
{
    got(ItemManager::BOX);
    complete(ProgressManager::GAME_CLEAR);
    // Got directly, which makes the count 1 before any digging.
    got(TREASURE_PIECE);
    const ObjectLayer* box = open(TreasureBox::create());
    EXPECT_FALSE(shown(box, "front/bonus"));
    select(ItemManager::BONUS_SHOVEL);
    // Sounds from the steps above are dropped, so the count below covers this dig alone.
    eng::Audio::getInstance().clearRecords();
    tapView(box, "front/obj");
    // Past the 1.5 s at which a dig hands over its find. The count stays at the 1 from the setup,
    // with no sound and no close-up.
    advance(2.0);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 1);
    EXPECT_EQ(effectCount("itemGet.mp3"), 0);
    EXPECT_TRUE(closeUps().empty()) << "the piece is not handed over a second time";
}

} // namespace
