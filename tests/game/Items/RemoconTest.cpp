/*
 * Drives the remote by taps. Two taps open its back and the compartment, a third needs the
 * battery, and once the battery is used a tap presses the power button. RemoconTest works without
 * the game scene and looks at the remote's own pictures, sounds and log lines. RemoconInGameTest
 * opens the remote in its close-up over the game scene, where the power button leads to the
 * television overlay or to a refresh of the television close-up.
 */
#include "Items/Remocon.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "Items/TvAction.h"
#include "ObjectLayers/BackWall/RefrigeratorTv.h"
#include "Models/Item.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "tests/game/support/OverlayTest.h"
#include "tests/game/support/ProbeView.h"

namespace {

using game::test::OverlayTest;
using game::test::ProbeView;

class RemoconTest : public OverlayTest {
protected:
    Remocon* openRemote()
    {
        Remocon* remote = Remocon::createWithItemType(ItemManager::REMOCON);
        EXPECT_NE(remote, nullptr);
        if (remote != nullptr) {
            remote->setPosition(320.0f, 568.0f);
            screen()->addChild(remote);
        }
        return remote;
    }
    // The pictures sit one level down, in the child named "Remocon". The name has to be one that
    // the layout holds, because the lookup is chained without a check.
    static eng::ui::ImageView* part(const Remocon* remote, const char* name)
    {
        return remote->getChildByName("Remocon")->getChildByName<eng::ui::ImageView*>(name);
    }
    // Searches the direct children of the current screen and gives null when no television overlay
    // is among them.
    static TvAction* television()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* tv = dynamic_cast<TvAction*>(child))
                return tv;
        }
        return nullptr;
    }
    // Marks the battery as used without the taps and the insertion. It is called before the remote
    // is created, and that remote then takes its first tap as the power button.
    static void spendBattery() { ItemManager::getInstance()->getItem(ItemManager::BATTERY)->use(); }
};

TEST_F(RemoconTest, TheBackThenTheCompartmentOpenAndWithoutTheBatteryTheThirdTapDoesNothing)
{
    Remocon* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->getTextureFile(), "Remocon.jpg");
    EXPECT_FALSE(part(remote, "back")->isVisible());
    EXPECT_FALSE(part(remote, "open")->isVisible());
    // The battery is hidden by its opacity, while the back and the compartment are hidden by
    // visibility.
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 0);

    tapNode(remote);
    EXPECT_TRUE(part(remote, "back")->isVisible());
    EXPECT_FALSE(part(remote, "open")->isVisible());
    EXPECT_TRUE(effects().empty());
    tapNode(remote);
    EXPECT_TRUE(part(remote, "open")->isVisible());
    EXPECT_EQ(effects(), std::vector<std::string>{"door_close_light.m4a"});
    tapNode(remote);
    // Three seconds outlast the 2.5 s insertion. Its battery picture ends at opacity 0 as well, so
    // the effect count and the missing removal line are what show that no insertion ran.
    advance(3.0);
    EXPECT_EQ(effects().size(), 1u) << "no battery selected: nothing happens";
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 0);
    EXPECT_TRUE(logLinesWith("ItemManager::removeItem").empty());
    EXPECT_EQ(television(), nullptr);
}

TEST_F(RemoconTest, TheBatteryShowsGoesInAndIsSpent)
{
    Remocon* remote = openRemote();
    tapNode(remote);
    tapNode(remote);
    remote->insertBattery();
    // The battery is spent and the effect played within the call itself, before the clock moves.
    // What follows is the animation.
    EXPECT_EQ(logLinesWith("ItemManager::removeItem(1019)").size(), 1u);
    EXPECT_EQ(effects().back(), "greate.mp3");
    advance(1.0);
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 255);
    EXPECT_EQ(part(remote, "open")->getOpacity(), 255);
    EXPECT_FALSE(tapGetsThrough());
    // Two seconds in, the parts are half faded, and by 2.55 s they are at 0, which fits a fade of
    // one second that ends at 2.5 s.
    advance(1.0);
    EXPECT_NEAR(part(remote, "battery")->getOpacity(), 127, 15);
    EXPECT_NEAR(part(remote, "back")->getOpacity(), 127, 15);
    advance(0.55);
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 0);
    EXPECT_EQ(part(remote, "open")->getOpacity(), 0);
    EXPECT_EQ(part(remote, "back")->getOpacity(), 0);
    EXPECT_TRUE(tapGetsThrough()) << "taps come back after 2.5 s";
}

// Off the game screen the power button spends the remote but has no room to show the television in.
TEST_F(RemoconTest, OffTheGameScreenThePowerButtonShowsNoTelevision)
{
    spendBattery();
    Remocon* remote = openRemote();
    tapNode(remote);
    EXPECT_EQ(logLinesWith("ItemManager::removeItem(1004)").size(), 1u);
    // The television would come 1 s after the power button, so 1.1 s is just long enough to see
    // that it does not.
    advance(1.1);
    EXPECT_EQ(television(), nullptr);
    EXPECT_TRUE(eng::Log::contains("Remocon::action: the current screen is not the game scene"));
}

TEST_F(RemoconTest, BrokenLayoutGivesNoRemote)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(Remocon::createWithItemType(ItemManager::REMOCON), nullptr);
    EXPECT_TRUE(eng::Log::contains("Remocon.csb: no node \"battery\""));
}

// The remote in its close-up over the game screen, with the battery in the bar and a room view on top
// that records its refreshes.
class RemoconInGameTest : public RemoconTest {
protected:
    // The constructor runs before SetUp, so both values are in place when the base SetUp is
    // called.
    RemoconInGameTest()
    {
        overGameScreen = true;
        fixtureTables = "views";
    }
    void SetUp() override
    {
        RemoconTest::SetUp();
        // The probe view goes in before the battery. Adding an item opens its close-up, so that is
        // closed and given time to leave, and the journal is emptied last so that a test sees just
        // the refreshes it causes itself.
        game()->getObjectLayers().front()->showNextLayer(ProbeView::create("view", journal));
        ItemManager::getInstance()->addItem(ItemManager::BATTERY);
        advance(0.35);
        bar()->getItemViewLayer()->close();
        advance(0.3);
        journal->clear();
    }
    // In the game the overlay is a child of the scene's view container, not of the screen, so
    // television() would not find it here.
    static TvAction* televisionInTheRoom()
    {
        for (eng::Node* child : game()->getLayer()->getChildren()) {
            if (auto* tv = dynamic_cast<TvAction*>(child))
                return tv;
        }
        return nullptr;
    }
    // Tests compare this count before and after a tap: unchanged means the tap was blocked, one
    // more means it got through.
    int counted() const { return game()->touchCount; }

    ProbeView::Journal journal = std::make_shared<std::vector<std::string>>();
};

// The whole road: three taps and the battery, then the power button, the television over the room and
// the refresh of the visible view when it ends.
TEST_F(RemoconInGameTest, ThreeTapsAndTheBatteryThenThePowerButtonSwitchesTheTelevisionOn)
{
    tapSlot(1);  // the battery is selected
    ItemManager::getInstance()->addItem(ItemManager::REMOCON);
    advance(0.35);
    ItemViewLayer* closeUp = bar()->getItemViewLayer();
    ASSERT_NE(closeUp, nullptr);
    auto* remote = dynamic_cast<Remocon*>(closeUpItem(closeUp));
    ASSERT_NE(remote, nullptr);
    tapNode(remote);
    tapNode(remote);
    tapNode(remote);
    EXPECT_EQ(savedCell("Item.csv", "1019", "isUse"), "1");
    // The battery's slot is left empty and the remote stays in the second one, so the bar does not
    // close up its gaps.
    EXPECT_EQ(slotItems(), (std::vector<int>{0, ItemManager::REMOCON, 0, 0, 0, 0}));
    // Waits out the 2.5 s during which the insertion blocks taps. An earlier tap would not reach
    // the power button.
    advance(2.55);

    eng::Audio::getInstance().clearRecords();
    tapNode(remote);
    EXPECT_EQ(effects(), std::vector<std::string>{"remocon_powerBtn.m4a"});
    EXPECT_EQ(savedCell("Item.csv", "1004", "isUse"), "1");
    EXPECT_EQ(slotItems(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // The checks at 0.9 s and 1.1 s stand on both sides of the 1 s delay after which the close-up
    // closes and the television appears.
    advance(0.9);
    EXPECT_EQ(televisionInTheRoom(), nullptr);
    EXPECT_FALSE(closeUp->isClosing());
    advance(0.2);
    EXPECT_TRUE(closeUp->isClosing()) << "the close-up closes 1 s after the power button";
    ASSERT_NE(televisionInTheRoom(), nullptr);

    // Taps are blocked from the power button until the overlay has gone, about 6 s later.
    const int before = counted();
    advance(2.0);
    tap(320.0f, 20.0f);
    EXPECT_EQ(counted(), before);
    EXPECT_TRUE(journal->empty());
    advance(2.0);  // 5.1 s after the power button: the overlay's close has run
    EXPECT_EQ(*journal, std::vector<std::string>{"load view touches 0"});
    // Now 6.2 s after the power button: 1 s until the overlay came, 4 s until its close and 1 s of
    // fading make 6 s, so the overlay is gone and the next tap counts.
    advance(1.1);
    EXPECT_EQ(televisionInTheRoom(), nullptr);
    tap(320.0f, 20.0f);
    EXPECT_EQ(counted(), before + 1);
}

// With the television close-up on top the power button refreshes it under a 2 s block: no animation.
TEST_F(RemoconInGameTest, WithTheTelevisionCloseUpOnTopThePowerButtonRefreshesIt)
{
    auto* tvView = RefrigeratorTv::create();
    ASSERT_NE(tvView, nullptr);
    // Shown on the last object layer, the television close-up becomes the view on top, which sends
    // the power button down the refresh path instead of the animation.
    game()->getObjectLayers().back()->showNextLayer(tvView);
    // This pointer is kept across the refresh, so the test relies on the refresh showing the
    // existing node and not building a new one.
    const eng::Node* setOn = tvView->getChildren().front()->getChildByName("front")->getChildByName("tv");
    spendBattery();
    ItemManager::getInstance()->addItem(ItemManager::REMOCON);
    advance(0.35);
    auto* remote = dynamic_cast<Remocon*>(closeUpItem(bar()->getItemViewLayer()));
    ASSERT_NE(remote, nullptr);

    tapNode(remote);
    EXPECT_EQ(savedCell("Item.csv", "1004", "isUse"), "1");
    EXPECT_FALSE(setOn->isVisible());
    advance(1.05);
    EXPECT_TRUE(setOn->isVisible()) << "the close-up is refreshed 1 s after the power button";
    EXPECT_EQ(televisionInTheRoom(), nullptr);
    const int before = counted();
    // 1.05 + 0.8 = 1.85 s, still inside the 2 s block. The next 0.2 s lead to 2.05 s, just past
    // it.
    advance(0.8);
    tap(320.0f, 20.0f);
    EXPECT_EQ(counted(), before) << "taps are blocked for 2 s";
    advance(0.2);
    tap(320.0f, 20.0f);
    EXPECT_EQ(counted(), before + 1);
    EXPECT_TRUE(journal->empty()) << "the view below is not refreshed";
}

} // namespace
