/*
 * Checks the behaviour that room views share: turning the main room, pushing and closing views,
 * picking up items and bonus pieces, using items and delayed follow-ups. Most tests work on a
 * ProbeView pushed over the main room, which reports its loading and its end to a journal shared
 * with the test. Tests on the first fixture start the game themselves, often after preparing items
 * or conditions; the second fixture has a probe open before the test body runs. Wherever a test
 * installs afresh or restarts, it selects the "views" tables again before going on. Time moves
 * only when a test advances it, so delays are checked a frame before and a frame after their end.
 */
#include "ObjectLayers/ObjectLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "ObjectLayers/HomeLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/support/GameScreenTest.h"
#include "tests/game/support/ProbeView.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::GameScreenTest;
using game::test::ProbeView;
using game::test::RoomViewTest;

// In the order in which right turns visit them. The index of a wall is therefore also the number
// of right turns that reach it from the front.
const std::vector<std::string> WALLS{"front", "right", "back", "left"};

eng::Director& director()
{
    return eng::Director::getInstance();
}

bool isComplete(ProgressManager::ConditionType type)
{
    return ProgressManager::getInstance()->getCondition(type)->isComplate();
}

// Takes a plain int because callers pass ids of two enums, items and bonus pieces, and also bare
// numbers.
Item* item(int id)
{
    return ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(id));
}

class ObjectLayerTest : public GameScreenTest {
protected:
    void SetUp() override
    {
        GameScreenTest::SetUp();
        useFixtureTables("views");
    }
    // The game screen of a later run with the bars shown.
    GameScene* startGame()
    {
        GameScene* scene = runGame();
        // The arrows are in the footer, so a test that turns the room must not tap before the bars
        // have come in.
        advance(2.0 + FRAME);
        return scene;
    }
    // The main room's walls that show.
    static std::vector<std::string> shownWalls()
    {
        std::vector<std::string> shown;
        // One wall at rest, two in the middle of a slide; they come in the order of WALLS,
        // whatever the direction of the turn.
        for (const std::string& wall : WALLS) {
            if (homeNode(wall)->isVisible())
                shown.push_back(wall);
        }
        return shown;
    }
    // Turns the main room through the arrow and waits out the slide.
    static void turn(const char* arrow)
    {
        // Must not be called while a turn is running: a tap within its 0.2 s is swallowed, and the
        // room would stay where that turn ends.
        tapSceneNode(std::string("footer/") + arrow);
        advance(0.2 + FRAME);
    }
    ProbeView* pushProbe()
    {
        // Makes a new view on each call, which is how tests look at a spot as it appears on the
        // next visit.
        ProbeView* view = ProbeView::create("probe", journal);
        home()->showNextLayer(view);
        return view;
    }
    static void got(int id)
    {
        item(id)->obtainItem();
        // Writes the change to the stored tables too, so that it does not live in memory alone.
        CsvManager::getInstance()->saveAll();
    }
    static std::vector<FrameLayer*> dialogs()
    {
        std::vector<FrameLayer*> found;
        // Only direct children of the game scene are searched; a dialog nested deeper would not be
        // found.
        for (eng::Node* child : game()->getChildren()) {
            if (auto* dialog = dynamic_cast<FrameLayer*>(child))
                found.push_back(dialog);
        }
        return found;
    }
    static int blockerCount()
    {
        int count = 0;
        // A touch blocker is recognised by its global z-order of exactly 1000, among the direct
        // children of the game scene.
        for (const eng::Node* child : game()->getChildren())
            count += child->getGlobalZOrder() == 1000.0f ? 1 : 0;
        return count;
    }

    // Shared with the probes, because they write to it as late as their destruction.
    ProbeView::Journal journal = std::make_shared<std::vector<std::string>>();
};

// Cases: four turns each way from the front wall, with the wrap at each end.
TEST_F(ObjectLayerTest, TurnsWrapBothWaysAndEndWithOneWallShownAtTheLeftEdge)
{
    struct Case {
        const char* arrow;
        std::vector<std::string> walls;
    };
    // The left turns visit the same walls backwards: front, left, back, right and front again, so
    // the first left turn and the last right turn are the ones that wrap.
    for (const Case& c : {Case{"right", {"right", "back", "left", "front"}},
                          Case{"left", {"left", "back", "right", "front"}}}) {
        SCOPED_TRACE(c.arrow);
        // Puts the room back to the front wall and drops the tables, which is why they are
        // selected again on the next line.
        freshInstall();
        useFixtureTables("views");
        startGame();
        for (const std::string& wall : c.walls) {
            turn(c.arrow);
            EXPECT_EQ(shownWalls(), std::vector<std::string>{wall});
            // Visible is not enough: the slide must also have brought the wall to rest at the left
            // edge.
            EXPECT_EQ(homeNode(wall)->getPositionX(), 0.0f);
        }
    }
}

TEST_F(ObjectLayerTest, TurnSlidesBothWallsAndBlocksTapsForItsLength)
{
    startGame();
    tapSceneNode("footer/right");
    // Half of the slide, when both walls must be visible and on the move.
    advance(0.1);
    EXPECT_EQ(shownWalls(), (std::vector<std::string>{"front", "right"}));
    const float rightX = homeNode("right")->getPositionX();
    EXPECT_GT(rightX, 0.0f);
    EXPECT_LT(rightX, 640.0f);
    // The walls move as one strip, with the old wall exactly 640 to the left of the new one: with
    // the right wall at 320, the front wall is at −320.
    EXPECT_FLOAT_EQ(homeNode("front")->getPositionX(), rightX - 640.0f);
    tapSceneNode("footer/right");  // inside the turn's 0.2 s: swallowed
    advance(0.1 + FRAME);
    EXPECT_EQ(shownWalls(), std::vector<std::string>{"right"});
    EXPECT_EQ(blockerCount(), 0);
    // Ends at the back wall and not at the left one, so the swallowed tap was dropped and not
    // saved up for later.
    turn("right");
    EXPECT_EQ(shownWalls(), std::vector<std::string>{"back"});
}

// Cases: the wall the turn starts from, reached before the filled bucket is used; the front wall does
// not count.
TEST_F(ObjectLayerTest, TurnAwayFromAnotherWallThanTheFrontBringsThePoolAnimalFirst)
{
    for (int start = 0; start < 4; ++start) {
        SCOPED_TRACE(WALLS[static_cast<size_t>(start)]);
        freshInstall();
        useFixtureTables("views");
        startGame();
        // These turns come before the bucket is used, since a turn made afterwards could already
        // bring the animal.
        for (int i = 0; i < start; ++i)
            turn("right");
        item(ItemManager::BUCKET_WITH_WATER)->use();
        CsvManager::getInstance()->saveAll();
        tapSceneNode("footer/right");
        // Checked with no time advanced after the tap: the condition is completed as the turn
        // starts, not when it ends.
        EXPECT_EQ(isComplete(ProgressManager::POOL_ANIMAL_APPEARED), start != 0);
        EXPECT_EQ(homeNode("front/animal")->isVisible(), start != 0) << "refreshed before the slide";
        // The saved row must agree with the state in memory, in the case where nothing happened as
        // well.
        EXPECT_EQ(savedCell("Condition.csv", "2040", "isComplate"), start != 0 ? "1" : "0");
    }
}

TEST_F(ObjectLayerTest, TurnWithoutTheBucketUsedLeavesThePoolAnimalAway)
{
    startGame();
    // Four turns go all the way round, so a turn away from each wall is covered.
    for (int i = 0; i < 4; ++i)
        turn("left");
    EXPECT_FALSE(isComplete(ProgressManager::POOL_ANIMAL_APPEARED));
}

// Cases: the two values that are never passed; each turns to the next wall, from the last to the first.
TEST_F(ObjectLayerTest, TurnOfAnyOtherValueThanLeftWrapsLikeRight)
{
    for (const int value : {0, 2}) {
        SCOPED_TRACE(value);
        freshInstall();
        useFixtureTables("views");
        startGame();
        // Starts from the last wall, where the wrap shows: moving on leads to the front, while a
        // left turn would end at the back wall.
        turn("left");
        ASSERT_EQ(shownWalls(), std::vector<std::string>{"left"});
        // Called directly, as the arrows do not pass these values.
        home()->switchThePoint(static_cast<ObjectLayer::Direction>(value));
        advance(0.2 + FRAME);
        EXPECT_EQ(shownWalls(), std::vector<std::string>{"front"});
        EXPECT_EQ(homeNode("front")->getPositionX(), 0.0f);
    }
}

TEST_F(ObjectLayerTest, ShowNextLayerWithoutAViewOrOffTheGameScreenPushesNothing)
{
    GameScene* scene = startGame();
    home()->showNextLayer(nullptr);
    EXPECT_TRUE(eng::Log::contains("ObjectLayer::showNextLayer: no view to push"));
    // Only the main room is on the stack.
    EXPECT_EQ(scene->getObjectLayers().size(), 1u);

    freshInstall();
    useFixtureTables("views");
    // The title is now the current screen, so there is no stack of views to push to.
    runTitle();
    ProbeView* orphan = ProbeView::create("orphan", journal);
    orphan->showNextLayer(ProbeView::create("next", journal));
    EXPECT_TRUE(eng::Log::contains("the current screen is not the game scene; nothing is pushed"));
}

// A navigation tap of the pattern opens the view it names on top; the view below stays, hidden.
TEST_F(ObjectLayerTest, NavigationTapOpensTheNextViewOnTop)
{
    GameScene* scene = startGame();
    ProbeView* view = pushProbe();
    tapNode(view->spot("next"));
    // The main room, the probe and the view just opened.
    ASSERT_EQ(scene->getObjectLayers().size(), 3u);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(journal->back(), "load next touches 0");
}

// Cases: a layout that cannot be had, and one without "front".
TEST_F(ObjectLayerTest, ViewWhoseLayoutLacksItsFrontIsNotCreated)
{
    EXPECT_EQ(ProbeView::create("missing", journal, "Missing.csb"), nullptr);
    EXPECT_EQ(ProbeView::create("no front", journal, "NoFront.csb"), nullptr);
    EXPECT_TRUE(eng::Log::contains("NoFront.csb: no node \"front\""));
    // Both views were made and destroyed again without a load between, so the journal holds
    // nothing but their ends, in order.
    EXPECT_EQ(*journal, (std::vector<std::string>{"gone missing", "gone no front"})) << "never refreshed";
}

TEST_F(ObjectLayerTest, CloseRunsTheCallbackBeforeItReturnsAndStopsTheTimer)
{
    ProbeView* view = ProbeView::create("probe", journal);
    ASSERT_NE(view, nullptr);
    bool ran = false;
    // The callback holds a reference to a local variable, which is fine here because close runs it
    // before returning.
    view->close([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    // The value that the timer holds once it is stopped.
    EXPECT_EQ(view->getElapsedTime(), -1000.0f);
}

TEST_F(ObjectLayerTest, TouchBlockSwallowsEveryTouchForItsSeconds)
{
    startGame();
    std::shared_ptr<int> taps = addTapProbe(game(), 50);
    home()->touchBlock(0.5f);
    // One frame short of the half second the tap must still be swallowed; the single frame that
    // follows completes it and the next tap gets through.
    advance(0.5 - FRAME);
    tapCentre();
    EXPECT_EQ(*taps, 0);
    frames(1);
    tapCentre();
    EXPECT_EQ(*taps, 1);
}

// The pick-up from the tap to the bar, and the spot's state on the next visit, also after a restart.
TEST_F(ObjectLayerTest, PickUpFadesTheSpotOutThenAddsTheItemToTheBar)
{
    GameScene* scene = startGame();
    ProbeView* view = pushProbe();
    eng::ui::Widget* spot = view->spot("item");
    ASSERT_TRUE(spot->isVisible());
    tapNode(spot);
    // The spot is switched off on the tap itself, so that a second tap during the fade cannot pick
    // the item up twice.
    EXPECT_FALSE(spot->isTouchEnabled());
    EXPECT_EQ(blockerCount(), 1);
    // This advance and the next bracket the end of the fade of 0.2 s, when the item is obtained.
    advance(0.2 - FRAME);
    EXPECT_FALSE(item(ItemManager::SPEAR)->isGet()) << "not before the fade has ended";
    advance(2 * FRAME);
    EXPECT_TRUE(item(ItemManager::SPEAR)->isGet());
    EXPECT_EQ(spot->getOpacity(), 0);
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 1);
    EXPECT_EQ(savedCell("Item.csv", "1001", "isGet"), "1");

    // Closes the first probe, so that the next one must work out its spot's state from the item.
    scene->removeObjectLayer();
    EXPECT_FALSE(pushProbe()->spot("item")->isVisible()) << "hidden on the next visit";
    // Ends the current run altogether; after the restart only what was saved can tell that the
    // spear has been taken.
    director().reset();
    restart();
    useFixtureTables("views");
    startGame();
    EXPECT_FALSE(pushProbe()->spot("item")->isVisible()) << "hidden after a restart";
}

// Cases: the device language of the refusal's text.
TEST_F(ObjectLayerTest, SeventhItemIsRefusedWithTheDialogAndTheSpotStays)
{
    struct Case {
        eng::LanguageType language;
        const char* text;
    };
    for (const Case& c : {Case{eng::LanguageType::ENGLISH, "Item is full."},
                          Case{eng::LanguageType::JAPANESE, "アイテムがいっぱいです。"},
                          Case{eng::LanguageType::KOREAN, "아이템이 가득 찼습니다."},
                          Case{eng::LanguageType::FRENCH, "Item is full."}}) {
        SCOPED_TRACE(c.text);
        freshInstall();
        useFixtureTables("views");
        eng::Application::setCurrentLanguage(c.language);
        // Six items, which fill the bar. The spear has id 1001 and is left out, so that it becomes
        // the seventh.
        for (int id = 1002; id <= 1007; ++id)
            got(id);
        startGame();
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);
        eng::ui::Widget* spot = pushProbe()->spot("item");
        tapNode(spot);
        advance(0.5);
        EXPECT_FALSE(item(ItemManager::SPEAR)->isGet());
        ASSERT_EQ(dialogs().size(), 1u);
        const auto* text = nodeAt(dialogs().front(), "frame/text");
        ASSERT_NE(dynamic_cast<const eng::ui::Text*>(text), nullptr);
        EXPECT_EQ(dynamic_cast<const eng::ui::Text*>(text)->getString(), c.text);
        // The refusal must leave the spot as it was, visible, opaque and open to taps, so that the
        // player can return with room in the bar.
        EXPECT_TRUE(spot->isVisible());
        EXPECT_TRUE(spot->isTouchEnabled());
        EXPECT_EQ(spot->getOpacity(), 255);
    }
    // The language is set for the whole application and would otherwise carry over into later
    // tests.
    eng::Application::setCurrentLanguage(eng::LanguageType::ENGLISH);
}

// The general form: a tap counts only while the needed item is selected, and its call-back runs first.
TEST_F(ObjectLayerTest, PickUpThatNeedsAnItemWaitsForItsSelection)
{
    // The needed item has to be in the bar, since the test selects it there by a tap.
    got(ItemManager::SPEAR);
    GameScene* scene = startGame();
    ProbeView* view = pushProbe();
    eng::ui::Widget* spot = view->spot("next");
    std::vector<std::string> order;
    view->setItemEvent(ItemManager::SHOVEL, spot, ItemManager::SPEAR, [&order] {
        // Records whether the shovel was already obtained at the moment of the call, which fixes
        // the order: first the callback, then the item.
        order.push_back(item(ItemManager::SHOVEL)->isGet() ? "after" : "before");
    });
    tapNode(spot);
    advance(0.5);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(item(ItemManager::SHOVEL)->isGet());
    // A tap without the selection must not even block input.
    EXPECT_EQ(blockerCount(), 0);

    // The spear is the only item in the bar, so it is in the first slot.
    const eng::Node* slot = nodeAt(scene->getItemListLayer()->getChildren().front(), "itemList/item1");
    ASSERT_NE(slot, nullptr);
    tapNode(slot);
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemManager::SPEAR);
    tapNode(spot);
    advance(0.2 + FRAME);
    EXPECT_EQ(order, std::vector<std::string>{"before"});
    EXPECT_TRUE(item(ItemManager::SHOVEL)->isGet());
}

// Cases: before the clear, after it, and once the piece is got.
TEST_F(ObjectLayerTest, BonusSpotShowsOnlyAfterTheClearWhileItsPieceIsHidden)
{
    struct Case {
        const char* name;
        bool cleared;
        bool pieceGot;
    };
    for (const Case& c : {Case{"before the clear", false, false}, Case{"after the clear", true, false},
                          Case{"piece found", true, true}}) {
        SCOPED_TRACE(c.name);
        freshInstall();
        useFixtureTables("views");
        if (c.cleared)
            ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
        if (c.pieceGot)
            got(BonusListLayer::CEILING_HOLE);
        startGame();
        // Both parts count: the clear makes the spot appear, and the piece once got hides it for
        // good.
        EXPECT_EQ(pushProbe()->spot("bonus")->isVisible(), c.cleared && !c.pieceGot);
    }
}

TEST_F(ObjectLayerTest, BonusPickUpFadesTheSpotThenCollectsThePiece)
{
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    startGame();
    eng::ui::Widget* spot = pushProbe()->spot("bonus");
    tapNode(spot);
    EXPECT_FALSE(spot->isTouchEnabled());
    EXPECT_EQ(blockerCount(), 1);
    advance(0.2 + FRAME);
    EXPECT_TRUE(item(BonusListLayer::CEILING_HOLE)->isGet());
    // A piece is marked as got and used in the same step, unlike an ordinary item, which stays
    // unused in the bar.
    EXPECT_TRUE(item(BonusListLayer::CEILING_HOLE)->isUse());
    // No action may be left running on the spot once its fade is over.
    EXPECT_EQ(spot->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 0) << "a piece never enters the bar";
}

// The idioms every room view repeats, on a probe view opened over the main room.
class RoomViewIdiomsTest : public RoomViewTest {
protected:
    void SetUp() override
    {
        RoomViewTest::SetUp();
        useFixtureTables("views");
        probe = open(ProbeView::create("probe", journal));
        // A fatal failure here keeps the test body from running, so the tests can use the probe
        // without checking it.
        ASSERT_NE(probe, nullptr);
    }
    int probeRefreshes() const
    {
        // Counts the loads of the probe itself, by its exact journal line. The opening gives one,
        // and each return to the top of the stack another.
        return static_cast<int>(std::count(journal->begin(), journal->end(), "load probe touches 0"));
    }

    ProbeView::Journal journal = std::make_shared<std::vector<std::string>>();
    ProbeView* probe = nullptr;
};

TEST_F(RoomViewIdiomsTest, TheFollowUpCompletesItsConditionAtOnceAndOpensOnceAfterItsDelay)
{
    int openings = 0;
    const auto opening = [&openings] { ++openings; };
    // The first condition is the trigger and the second the mark that it has been followed; with
    // the trigger missing, the call returns false and leaves the mark alone.
    EXPECT_FALSE(probe->followUp(ProgressManager::DOOR_INPUT_SOLVED, ProgressManager::DOOR_OPENED, 1.0f, opening))
        << "nothing is solved yet";
    EXPECT_FALSE(isComplete(ProgressManager::DOOR_OPENED));

    complete(ProgressManager::DOOR_INPUT_SOLVED);
    EXPECT_TRUE(probe->followUp(ProgressManager::DOOR_INPUT_SOLVED, ProgressManager::DOOR_OPENED, 1.0f, opening));
    // The mark is set by the call itself, a second before the opening, so that leaving and coming
    // back cannot start the follow-up twice.
    EXPECT_TRUE(isComplete(ProgressManager::DOOR_OPENED));
    EXPECT_EQ(savedCell("Condition.csv", "2006", "isComplate"), "1");
    // Refused because the mark is already set; this is also why the count below ends at one and
    // not at two.
    EXPECT_FALSE(probe->followUp(ProgressManager::DOOR_INPUT_SOLVED, ProgressManager::DOOR_OPENED, 1.0f, opening))
        << "once in the whole game";
    advance(1.0 - FRAME);
    EXPECT_EQ(openings, 0);
    advance(2 * FRAME);
    EXPECT_EQ(openings, 1);
}

TEST_F(RoomViewIdiomsTest, AFollowUpOfAViewClosedBeforeItsDelayNeverOpensButStaysComplete)
{
    bool opened = false;
    complete(ProgressManager::DOOR_INPUT_SOLVED);
    probe->followUp(ProgressManager::DOOR_INPUT_SOLVED, ProgressManager::DOOR_OPENED, 1.0f, [&opened] { opened = true; });
    // The delayed opening belongs to the view and goes with it, while the completed condition
    // stays.
    tapBack();
    advance(1.5);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(isComplete(ProgressManager::DOOR_OPENED));
}

// Cases: nothing selected and another item selected do nothing; the needed item is spent.
TEST_F(RoomViewIdiomsTest, AnItemIsUsedOnlyWhileItIsTheSelectedOne)
{
    EXPECT_FALSE(probe->useItem(ItemManager::SPEAR, 1.8f));
    select(ItemManager::BOOK);
    EXPECT_FALSE(probe->useItem(ItemManager::SPEAR, 1.8f));
    EXPECT_EQ(effectCount("greate.mp3"), 0);
    EXPECT_FALSE(isUsed(ItemManager::BOOK));
    // A refused use must not block input.
    EXPECT_EQ(blockerCount(), 0);

    select(ItemManager::SPEAR);
    EXPECT_TRUE(probe->useItem(ItemManager::SPEAR, 1.8f, 0.5f));
    EXPECT_TRUE(isUsed(ItemManager::SPEAR));
    EXPECT_EQ(savedCell("Item.csv", "1001", "isUse"), "1");
    // The slots are listed in full, with 0 for an empty one.
    EXPECT_EQ(slotItems(), (std::vector<int>{ItemManager::BOOK, 0, 0, 0, 0, 0})) << "it left the bar";
    ASSERT_EQ(effectCount("greate.mp3"), 1);
    EXPECT_FLOAT_EQ(eng::Audio::getInstance().getPlayedEffects().back().volume, 0.5f) << "at the use's gain";
    EXPECT_EQ(blockerCount(), 1);
    // A frame before and a frame after 1.8 s, so the block is shown to last neither less nor more.
    advance(1.8 - FRAME);
    EXPECT_EQ(blockerCount(), 1) << "input is ignored for the use's time";
    advance(2 * FRAME);
    EXPECT_EQ(blockerCount(), 0);
}

TEST_F(RoomViewIdiomsTest, AViewClosesItselfAfterItsDelayAndTheViewBelowComesBack)
{
    ProbeView* above = open(ProbeView::create("above", journal));
    above->closeSelf(1.0f);
    advance(1.0 - FRAME);
    EXPECT_EQ(top(), above);
    advance(2 * FRAME);
    EXPECT_EQ(top(), probe);
    // One load from the set-up and one from coming back on top.
    EXPECT_EQ(probeRefreshes(), 2);

    above = open(ProbeView::create("above", journal));
    // The second argument is the number of views to close: this one and the probe, which leaves
    // only the main room.
    above->closeSelf(0.5f, 2);
    advance(0.5 + FRAME);
    EXPECT_EQ(stackSize(), 1u) << "the view and the one below it";
}

TEST_F(RoomViewIdiomsTest, AViewOffTheGameScreenDoesNotCloseItself)
{
    runTitle();
    advance(0.1);
    ProbeView* stray = ProbeView::create("stray", journal);
    screen()->addChild(stray);
    // With no delay at all the closing still has to be looked for on the next frame, hence the
    // advance before the checks.
    stray->closeSelf(0.0f);
    advance(FRAME);
    EXPECT_TRUE(eng::Log::contains("ProbeView.csb: the current screen is not the game scene; the view stays where it is"));
    // The view must still be attached to the title screen: the attempt is logged and changes
    // nothing.
    EXPECT_EQ(stray->getParent(), screen());
}

// Cases: before and after the clear, with and without a bonus copy.
TEST_F(RoomViewIdiomsTest, ASpotOffersTheBonusCopyOnceTheGameIsCleared)
{
    EXPECT_EQ(probe->itemOrBonus(ItemManager::MATCH, ItemManager::BONUS_MATCH), ItemManager::MATCH);
    complete(ProgressManager::GAME_CLEAR);
    EXPECT_EQ(probe->itemOrBonus(ItemManager::MATCH, ItemManager::BONUS_MATCH), ItemManager::BONUS_MATCH);
    // Zero means that there is no bonus copy, so the ordinary item is offered even after the
    // clear.
    EXPECT_EQ(probe->itemOrBonus(ItemManager::BOOK, ItemManager::ItemType{0}), ItemManager::BOOK);
}

} // namespace
