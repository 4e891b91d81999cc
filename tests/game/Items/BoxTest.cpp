#include "Items/Box.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

constexpr char TOUCH_OFF[] = "GameManager::setGameSceneTouchEnabled(false) is due";
constexpr char TOUCH_ON[] = "GameManager::setGameSceneTouchEnabled(true) is due";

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
        std::vector<int> shown;
        for (int value = 1; value <= 5; ++value) {
            if (bar->getChildByName(std::to_string(value))->isVisible())
                shown.push_back(value);
        }
        return shown;
    }
    static int correctSounds()
    {
        const std::vector<std::string> played = effects();
        return static_cast<int>(std::count(played.begin(), played.end(), "correct.mp3"));
    }
    // Opens the panel of a box whose live bars are bars and presses bar n once.
    Box* openWithBarsThenPress(const std::vector<int>& bars, int n)
    {
        Box::currentBarList = bars;
        Box* box = openBox();
        tapNode(box);
        tapNode(panelBar(box, n));
        return box;
    }
};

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
    EXPECT_EQ(panelBar(box, 1)->getTag(), 4);
    EXPECT_EQ(shownPictures(panelBar(box, 1)), std::vector<int>{4});
    EXPECT_EQ(shownPictures(panelBar(box, 2)), std::vector<int>{1});
    EXPECT_EQ(shownPictures(panelBar(box, 3)), std::vector<int>{});
    EXPECT_TRUE(effects().empty());
}

TEST_F(BoxTest, BarsCycleFromZeroToFiveAndBackToZero)
{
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

TEST_F(BoxTest, CorrectCodeIsAcceptedOnceItHasStoodForAThirdOfASecond)
{
    openWithBarsThenPress({3, 5, 0}, 3);
    EXPECT_EQ(Box::currentBarList, Box::CORRECT_BAR_LIST);
    advance(0.25);
    EXPECT_EQ(correctSounds(), 0);
    EXPECT_EQ(logLinesWith(TOUCH_OFF).size(), 1u) << "the back button is off while the code waits";
    EXPECT_TRUE(logLinesWith(TOUCH_ON).empty());
    advance(0.1);
    EXPECT_EQ(correctSounds(), 1);
    EXPECT_EQ(logLinesWith(TOUCH_ON).size(), 1u);
}

TEST_F(BoxTest, EachPressRestartsTheWait)
{
    Box* box = openWithBarsThenPress({3, 4, 0}, 2);  // 3, 5, 0: not yet
    advance(0.2);
    tapNode(panelBar(box, 3));  // 3, 5, 1 now
    advance(0.25);
    EXPECT_EQ(correctSounds(), 0) << "0.45 s after the first press, but only 0.25 s after the last";
    advance(0.1);
    EXPECT_EQ(correctSounds(), 1);
}

TEST_F(BoxTest, BarsIgnoreTapsOnceTheCodeIsComplete)
{
    Box* box = openWithBarsThenPress({3, 5, 0}, 3);
    frames(1);
    tapNode(panelBar(box, 1));
    EXPECT_EQ(panelBar(box, 1)->getTag(), 3);
    EXPECT_EQ(Box::currentBarList, Box::CORRECT_BAR_LIST);
    EXPECT_EQ(effects(), std::vector<std::string>{"vanity_btn.mp3"});
}

TEST_F(BoxTest, AcceptedBoxTurnsIntoTheSecondAnchorOnItsTimings)
{
    Box* box = openWithBarsThenPress({3, 5, 0}, 3);
    for (int frame = 0; frame < 60 && correctSounds() == 0; ++frame)
        frames(1);
    ASSERT_EQ(correctSounds(), 1);
    EXPECT_FALSE(box->isUpdateScheduled());
    double elapsed = 0.0;  // since the frame that accepted the code
    const auto at = [&elapsed](double seconds) {
        advance(seconds - elapsed);
        elapsed = seconds;
    };

    at(0.9);
    EXPECT_FALSE(tapGetsThrough()) << "taps are ignored for 1 s";
    EXPECT_EQ(panel(box)->getOpacity(), 255);
    at(1.25);
    EXPECT_TRUE(tapGetsThrough());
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
    EXPECT_EQ(box->getTextureFile(), "Ikari_1.jpg");
    EXPECT_NEAR(box->getOpacity(), 127, 15);
    EXPECT_EQ(box->getItemType(), ItemManager::BOX);
    EXPECT_TRUE(logLinesWith("ItemManager::removeItem(1016)").empty());

    at(3.1);
    EXPECT_EQ(box->getOpacity(), 255);
    EXPECT_EQ(box->getItemType(), ItemManager::ANCHOR_2) << "the close-up now flies to the anchor's slot";
    const size_t spent = logIndexOf("ItemManager::removeItem(1016)");
    const size_t got = logIndexOf("ItemManager::addItem(1007)");
    EXPECT_LT(spent, got);
    EXPECT_LT(got, eng::Log::lines().size());
    EXPECT_EQ(effects().back(), "greate.mp3");
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(BoxTest, ABoxClosedWhileItsCodeWaitsGivesTheGameSceneItsTouchBack)
{
    Box* box = openWithBarsThenPress({3, 5, 0}, 3);
    advance(0.2);
    ASSERT_EQ(logLinesWith(TOUCH_OFF).size(), 1u);
    box->removeFromParent();
    EXPECT_EQ(logLinesWith(TOUCH_ON).size(), 1u);
    advance(1.0);
    EXPECT_EQ(correctSounds(), 0);

    // The bars stay as they were, so the next box accepts the code after its first tap.
    Box* again = openBox();
    EXPECT_FALSE(panel(again)->isVisible());
    EXPECT_EQ(shownPictures(rootBar(again, 3)), std::vector<int>{1});
    tapNode(again);
    advance(0.35);
    EXPECT_EQ(correctSounds(), 1);
}

TEST_F(BoxTest, ABoxWithAWrongCodeLeavesTheGameSceneAsItWas)
{
    Box* box = openWithBarsThenPress({0, 0, 0}, 1);
    advance(2.0);
    box->removeFromParent();
    EXPECT_TRUE(logLinesWith("setGameSceneTouchEnabled").empty());
    EXPECT_EQ(correctSounds(), 0);
}

TEST_F(BoxTest, BrokenLayoutGivesNoBox)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(Box::createWithItemType(ItemManager::BOX), nullptr);
    EXPECT_TRUE(eng::Log::contains("Box.csb: no node \"3\" of the expected kind under \"obj\""));
}

} // namespace
