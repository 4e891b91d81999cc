/*
 * Exercises a puzzle item, a box with three bars that turns into the second anchor when they match
 * the correct code. The first tap shows the panel and starts a per-frame check; a bar press
 * changes the live list, and the check mutes the game scene on a match and accepts it a third of a
 * second later. The live list is static and outlives any one box, so tests that depend on its
 * values set it before opening one. The first fixture puts a box straight on the title screen,
 * while the second picks it up over the game screen to cover the back button, the item slots and
 * the saved table.
 */
#include "Items/Box.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "tests/game/support/OverlayTest.h"
#include "tests/game/support/ProbeView.h"

namespace {

using game::test::OverlayTest;
using game::test::ProbeView;

// A box on the title screen, standing where its close-up would show it.
class BoxTest : public OverlayTest {
protected:
    Box* openBox()
    {
        Box* box = Box::createWithItemType(ItemManager::BOX);
        EXPECT_NE(box, nullptr);
        if (box != nullptr) {
            box->setPosition(320.0f, 568.0f);
            screen()->addChild(box);
        }
        return box;
    }
    static eng::Node* root(const Box* box) { return box->getChildByName("Box"); }
    static eng::Node* panel(const Box* box) { return root(box)->getChildByName("obj"); }
    // The names "1" to "3" occur twice in the layout: right under the root for the bars drawn on
    // the box, and under "obj" for those of the panel. Use this helper for the first set and
    // panelBar for the second.
    static eng::ui::Button* rootBar(const Box* box, int n)
    {
        return root(box)->getChildByName<eng::ui::Button*>(std::to_string(n));
    }
    static eng::ui::Button* panelBar(const Box* box, int n)
    {
        return panel(box)->getChildByName<eng::ui::Button*>(std::to_string(n));
    }
    // The numbers of the bar's value pictures that show.
    static std::vector<int> shownPictures(const eng::Node* bar)
    {
        // Collects every visible picture instead of stopping at the first, so one left on from an
        // earlier value shows up as an extra entry. A bar at 4 must give exactly {4}.
        std::vector<int> shown;
        for (int value = 1; value <= 5; ++value) {
            if (bar->getChildByName(std::to_string(value))->isVisible())
                shown.push_back(value);
        }
        return shown;
    }
    // This sound marks the moment the code is accepted, so the count tells whether that has
    // happened yet.
    static int correctSounds()
    {
        const std::vector<std::string> played = effects();
        return static_cast<int>(std::count(played.begin(), played.end(), "correct.mp3"));
    }
    // Opens the panel of a box whose live bars are bars and presses bar n once.
    Box* openWithBarsThenPress(const std::vector<int>& bars, int n)
    {
        // Set before the box is opened, since the box shows these values as soon as it is created.
        // The first tap then only opens the panel and the second reaches the bar: {3, 5, 0} with
        // bar 3 gives {3, 5, 1}.
        Box::currentBarList = bars;
        Box* box = openBox();
        tapNode(box);
        tapNode(panelBar(box, n));
        return box;
    }
};

// Counts the named nodes below the given one, which is not counted itself. Children without a name
// add nothing but are still searched.
int countNamed(const eng::Node* node)
{
    int named = 0;
    for (const eng::Node* child : node->getChildren())
        named += (child->getName().empty() ? 0 : 1) + countNamed(child);
    return named;
}

TEST_F(BoxTest, LayoutShowsTheLiveBarsAndKeepsThePanelHidden)
{
    Box::currentBarList = {2, 0, 5};
    Box* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getItemType(), ItemManager::BOX);
    EXPECT_EQ(box->getTextureFile(), "Box.jpg");
    EXPECT_EQ(countNamed(root(box)), 37);
    EXPECT_FALSE(panel(box)->isVisible());
    EXPECT_EQ(shownPictures(rootBar(box, 1)), std::vector<int>{2});
    EXPECT_EQ(shownPictures(rootBar(box, 2)), std::vector<int>{}) << "a bar at 0 shows no picture";
    EXPECT_EQ(shownPictures(rootBar(box, 3)), std::vector<int>{5});
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(rootBar(box, n)->isTouchEnabled()) << "a tap there opens the panel";
}

TEST_F(BoxTest, FirstTapOnTheBoxShowsThePanelWithTheLiveBarsAndStartsTheCheck)
{
    Box::currentBarList = {4, 1, 0};
    Box* box = openBox();
    EXPECT_FALSE(box->isUpdateScheduled());
    tapNode(box);
    EXPECT_TRUE(panel(box)->isVisible());
    EXPECT_TRUE(box->isUpdateScheduled());
    // The tag of a panel bar holds its current value, which is how the tests read it.
    EXPECT_EQ(panelBar(box, 1)->getTag(), 4);
    EXPECT_EQ(shownPictures(panelBar(box, 1)), std::vector<int>{4});
    EXPECT_EQ(shownPictures(panelBar(box, 2)), std::vector<int>{1});
    EXPECT_EQ(shownPictures(panelBar(box, 3)), std::vector<int>{});
    EXPECT_TRUE(effects().empty());
}

TEST_F(BoxTest, BarsCycleFromZeroToFiveAndBackToZero)
{
    // The helper has already pressed the bar once, so the list starts at 1. Six more presses give
    // 2, 3, 4, 5, 0, 1, and the sound is heard seven times in all.
    Box* box = openWithBarsThenPress({0, 0, 0}, 2);
    std::vector<int> values{panelBar(box, 2)->getTag()};
    for (int press = 0; press < 6; ++press) {
        tapNode(panelBar(box, 2));
        values.push_back(panelBar(box, 2)->getTag());
        EXPECT_EQ(shownPictures(panelBar(box, 2)),
                  values.back() == 0 ? std::vector<int>{} : std::vector<int>{values.back()});
        EXPECT_EQ(Box::currentBarList[1], values.back());
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(Box::currentBarList[0], 0);
    EXPECT_EQ(Box::currentBarList[2], 0);
    const std::vector<std::string> played = effects();
    EXPECT_EQ(played, std::vector<std::string>(7, "vanity_btn.mp3"));
}

TEST_F(BoxTest, EachPressRestartsTheWait)
{
    Box* box = openWithBarsThenPress({3, 4, 0}, 2);  // 3, 5, 0: not yet
    advance(0.2);
    tapNode(panelBar(box, 3));  // 3, 5, 1 now
    advance(0.25);
    EXPECT_EQ(correctSounds(), 0) << "0.45 s after the first press, but only 0.25 s after the last";
    // Now 0.35 s after the last press. Together the two readings, 0.25 s and 0.35 s, enclose the
    // wait of about 0.3 s.
    advance(0.1);
    EXPECT_EQ(correctSounds(), 1);
}

TEST_F(BoxTest, BarsIgnoreTapsOnceTheCodeIsComplete)
{
    Box* box = openWithBarsThenPress({3, 5, 0}, 3);
    // The match is noticed by the per-frame check, not by the press itself, so a frame must pass
    // before the bars are locked.
    frames(1);
    tapNode(panelBar(box, 1));
    EXPECT_EQ(panelBar(box, 1)->getTag(), 3);
    EXPECT_EQ(Box::currentBarList, Box::CORRECT_BAR_LIST);
    // The single sound belongs to the press that completed the code; the ignored tap makes none.
    EXPECT_EQ(effects(), std::vector<std::string>{"vanity_btn.mp3"});
}

TEST_F(BoxTest, AcceptedBoxTurnsIntoTheSecondAnchorOnItsTimings)
{
    Box* box = openWithBarsThenPress({3, 5, 0}, 3);
    // Goes frame by frame so that the timings below count from the very frame that accepted the
    // code. The limit of 60 frames ends the loop if that never happens.
    for (int frame = 0; frame < 60 && correctSounds() == 0; ++frame)
        frames(1);
    ASSERT_EQ(correctSounds(), 1);
    EXPECT_FALSE(box->isUpdateScheduled());
    double elapsed = 0.0;  // since the frame that accepted the code
    // Takes a time since acceptance, not a step: at(1.25) after at(0.9) advances by 0.35 s. The
    // calls must therefore come in rising order.
    const auto at = [&elapsed](double seconds) {
        advance(seconds - elapsed);
        elapsed = seconds;
    };

    at(0.9);
    EXPECT_FALSE(tapGetsThrough()) << "taps are ignored for 1 s";
    EXPECT_EQ(panel(box)->getOpacity(), 255);
    at(1.25);
    EXPECT_TRUE(tapGetsThrough());
    // Each checkpoint that expects 127 falls about halfway through a fade, and the tolerance of 15
    // allows for time moving in whole frames. The panel fades first, then the bars on the box,
    // then the box's own picture.
    EXPECT_NEAR(panel(box)->getOpacity(), 127, 15);
    EXPECT_EQ(rootBar(box, 1)->getOpacity(), 255);
    at(1.75);
    EXPECT_EQ(panel(box)->getOpacity(), 0);
    EXPECT_NEAR(rootBar(box, 2)->getOpacity(), 127, 15);
    at(2.25);
    EXPECT_EQ(rootBar(box, 3)->getOpacity(), 0);
    EXPECT_NEAR(box->getOpacity(), 127, 15);
    EXPECT_EQ(box->getTextureFile(), "Box.jpg");
    EXPECT_FALSE(tapGetsThrough()) << "taps are ignored while the picture changes";
    at(2.75);
    // The picture has been swapped between the two half-faded readings, yet the item is still the
    // box: its type and the item tables change only once the new picture has fully faded in.
    EXPECT_EQ(box->getTextureFile(), "Ikari_1.jpg");
    EXPECT_NEAR(box->getOpacity(), 127, 15);
    EXPECT_EQ(box->getItemType(), ItemManager::BOX);
    EXPECT_TRUE(logLinesWith("ItemManager::removeItem(1016)").empty());

    at(3.1);
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(box->getItemType(), ItemManager::ANCHOR_2) << "the close-up now flies to the anchor's slot";
    // The order matters because spending the box frees its slot before the anchor looks for one.
    const size_t spent = logIndexOf("ItemManager::removeItem(1016)");
    const size_t got = logIndexOf("ItemManager::addItem(1007)");
    EXPECT_LT(spent, got);
    EXPECT_LT(got, eng::Log::lines().size());
    EXPECT_EQ(effects().back(), "greate.mp3");
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(BoxTest, BrokenLayoutGivesNoBox)
{
    useFixtureTables("brokenLayouts");
    // Created directly, because openBox would record the expected null as a failure.
    EXPECT_EQ(Box::createWithItemType(ItemManager::BOX), nullptr);
    EXPECT_TRUE(eng::Log::contains("Box.csb: no node \"3\" of the expected kind under \"obj\""));
}

// The box in its close-up over the game screen, picked up while a room view is on top, so that the
// game scene's back button shows and takes taps.
class BoxInGameTest : public BoxTest {
protected:
    // GoogleTest runs the constructor before SetUp, so both settings are in place when the base
    // set-up runs.
    BoxInGameTest()
    {
        overGameScreen = true;
        fixtureTables = "views";
    }
    void SetUp() override
    {
        BoxTest::SetUp();
        // From here the stack holds two layers. The tests rely on that number: it stays 2 when the
        // back button is muted and falls to 1 when it works.
        game()->getObjectLayers().front()->showNextLayer(ProbeView::create("view", nullptr));
        frames(1);
    }
    // The box's close-up as a pick-up opens it, past its opening block.
    static Box* pickUpBox()
    {
        ItemManager::getInstance()->addItem(ItemManager::BOX);
        advance(0.35);
        return shownBox();
    }
    // The box in the bar's open close-up.
    static Box* shownBox()
    {
        // Null means either that no close-up is open or that the open one shows some other item.
        const ItemViewLayer* view = bar()->getItemViewLayer();
        return view != nullptr ? dynamic_cast<Box*>(closeUpItem(view)) : nullptr;
    }
    // Completes the code with the last bar, as a player who has set the first two.
    static Box* pickUpBoxAndComplete()
    {
        // One press short of the code. The box is returned straight after that press, so the
        // caller decides when the check gets its first frame.
        Box::currentBarList = {3, 5, 0};
        Box* box = pickUpBox();
        if (box != nullptr) {
            tapNode(box);
            tapNode(panelBar(box, 3));
        }
        return box;
    }
    static eng::Node* frameOf(const ItemViewLayer* view)
    {
        return view->getChildren().front()->getChildByName("itemViewLayer");
    }
    static eng::Node* frame() { return frameOf(bar()->getItemViewLayer()); }
    static eng::ui::Button* backButton() { return dynamic_cast<eng::ui::Button*>(sceneNode("footer/back")); }
    static eng::ui::Widget* blockPanel()
    {
        return layoutRoot()->getChildByTag<eng::ui::Widget*>(0);
    }
    // The back button takes taps and the block panel lets them through.
    static bool sceneTouchEnabled()
    {
        // The button and the panel must be in opposite states; both on or both off is a failure.
        // That is why the button's state alone can answer for the two.
        EXPECT_NE(backButton()->isTouchEnabled(), blockPanel()->isTouchEnabled());
        return backButton()->isTouchEnabled();
    }
    static size_t stackSize() { return game()->getObjectLayers().size(); }
};

TEST_F(BoxInGameTest, CorrectCodeMutesTheBackButtonUntilItIsAcceptedAThirdOfASecondLater)
{
    ASSERT_TRUE(backButton()->isVisible());
    ASSERT_NE(pickUpBoxAndComplete(), nullptr);
    EXPECT_EQ(Box::currentBarList, Box::CORRECT_BAR_LIST);
    EXPECT_TRUE(sceneTouchEnabled()) << "the check has not run yet";
    advance(0.25);
    EXPECT_EQ(correctSounds(), 0);
    EXPECT_FALSE(sceneTouchEnabled()) << "the back button is off while the code waits";
    // Pressed while muted, so the room view must stay on the stack.
    tapSceneNode("footer/back");
    EXPECT_EQ(stackSize(), 2u);
    advance(0.1);
    EXPECT_EQ(correctSounds(), 1);
    EXPECT_TRUE(sceneTouchEnabled());
}

TEST_F(BoxInGameTest, AcceptedBoxBecomesTheSecondAnchorInTheBarAndItsCloseUpFliesThere)
{
    // The spear takes the first slot, so the box lands in the second. An anchor that went anywhere
    // but into the box's old slot would then be seen.
    ItemManager::getInstance()->addItem(ItemManager::SPEAR);
    advance(0.35);
    // The spear's close-up is put away first, so that the box is picked up with none open.
    bar()->getItemViewLayer()->close();
    advance(0.3);
    Box* box = pickUpBoxAndComplete();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(slotItems(), (std::vector<int>{ItemManager::SPEAR, ItemManager::BOX, 0, 0, 0, 0}));
    // Covers the wait of about 0.3 s before acceptance and the change of about 3 s after it.
    advance(3.5);
    EXPECT_EQ(box->getItemType(), ItemManager::ANCHOR_2);
    EXPECT_EQ(slotItems(), (std::vector<int>{ItemManager::SPEAR, ItemManager::ANCHOR_2, 0, 0, 0, 0}))
        << "the box's slot is the first free one when the anchor comes";
    // Item 1016 is the box, now spent, and 1007 the anchor, now held; both changes have reached
    // the saved table.
    EXPECT_EQ(savedCell("Item.csv", "1016", "isUse"), "1");
    EXPECT_EQ(savedCell("Item.csv", "1007", "isGet"), "1");
    EXPECT_EQ(closeUps().size(), 1u) << "the anchor only takes a slot";

    // Kept, so that its end state can be read once the close-up is gone.
    eng::Node* flying = frame();
    flying->retain();
    tapNode(flying->getChildByName("close"));
    advance(0.2);
    // Slot 2 is where the anchor stands, so the close-up has flown to the new item's place.
    EXPECT_FLOAT_EQ(flying->getPositionX(), slot(2)->getPositionX());
    flying->release();
}

// The close-up is closed inside the 0.3 s: the box leaves with the code still waiting.
TEST_F(BoxInGameTest, ABoxClosedWhileItsCodeWaitsGivesTheGameSceneItsTouchBack)
{
    ASSERT_NE(pickUpBoxAndComplete(), nullptr);
    // One frame lets the check see the finished code and mute the scene, well before it would be
    // accepted.
    frames(1);
    ASSERT_FALSE(sceneTouchEnabled());
    tapNode(frame()->getChildByName("close"));
    advance(0.25);
    ASSERT_TRUE(closeUps().empty());
    EXPECT_TRUE(sceneTouchEnabled());
    EXPECT_EQ(correctSounds(), 0);
    tapSceneNode("footer/back");
    EXPECT_EQ(stackSize(), 1u) << "the back button works again";

    // The bars stay as they were, so the next box accepts the code after its first tap.
    tapSlot(1);
    tapSlot(1);
    advance(0.35);
    Box* again = shownBox();
    ASSERT_NE(again, nullptr);
    // A new box starts with its panel hidden and its check not yet running, even though the bars
    // already hold the code. The tap below starts the check, and 0.35 s later the code is accepted
    // without a bar being pressed.
    EXPECT_FALSE(panel(again)->isVisible());
    EXPECT_EQ(shownPictures(rootBar(again, 3)), std::vector<int>{1});
    tapNode(again);
    advance(0.35);
    EXPECT_EQ(correctSounds(), 1);
}

TEST_F(BoxInGameTest, ABoxWithAWrongCodeLeavesTheGameSceneAsItWas)
{
    // One press of bar 1 gives {1, 0, 0}, which does not match, and 2 s is far longer than the
    // wait of a correct code.
    Box::currentBarList = {0, 0, 0};
    Box* box = pickUpBox();
    ASSERT_NE(box, nullptr);
    tapNode(box);
    tapNode(panelBar(box, 1));
    advance(2.0);
    EXPECT_TRUE(sceneTouchEnabled());
    tapNode(frame()->getChildByName("close"));
    advance(0.3);
    // Closing must hand touch back only if the box had taken it; here the back button was on and
    // has to stay on.
    EXPECT_TRUE(sceneTouchEnabled());
    EXPECT_EQ(correctSounds(), 0);
}

} // namespace
