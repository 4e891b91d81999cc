#include "Items/Remocon.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Items/TvAction.h"
#include "Models/Item.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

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
    static eng::ui::ImageView* part(const Remocon* remote, const char* name)
    {
        return remote->getChildByName("Remocon")->getChildByName<eng::ui::ImageView*>(name);
    }
    static TvAction* television()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* tv = dynamic_cast<TvAction*>(child))
                return tv;
        }
        return nullptr;
    }
    static void spendBattery() { ItemManager::getInstance()->getItem(ItemManager::BATTERY)->use(); }
};

TEST_F(RemoconTest, TheBackThenTheCompartmentOpenAndWithoutTheBatteryTheThirdTapDoesNothing)
{
    Remocon* remote = openRemote();
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->getTextureFile(), "Remocon.jpg");
    EXPECT_FALSE(part(remote, "back")->isVisible());
    EXPECT_FALSE(part(remote, "open")->isVisible());
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 0);

    tapNode(remote);
    EXPECT_TRUE(part(remote, "back")->isVisible());
    EXPECT_FALSE(part(remote, "open")->isVisible());
    EXPECT_TRUE(effects().empty());
    tapNode(remote);
    EXPECT_TRUE(part(remote, "open")->isVisible());
    EXPECT_EQ(effects(), std::vector<std::string>{"door_close_light.m4a"});
    tapNode(remote);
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
    EXPECT_EQ(logLinesWith("ItemManager::removeItem(1019)").size(), 1u);
    EXPECT_EQ(effects().back(), "greate.mp3");
    advance(1.0);
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 255);
    EXPECT_EQ(part(remote, "open")->getOpacity(), 255);
    EXPECT_FALSE(tapGetsThrough());
    advance(1.0);
    EXPECT_NEAR(part(remote, "battery")->getOpacity(), 127, 15);
    EXPECT_NEAR(part(remote, "back")->getOpacity(), 127, 15);
    advance(0.55);
    EXPECT_EQ(part(remote, "battery")->getOpacity(), 0);
    EXPECT_EQ(part(remote, "open")->getOpacity(), 0);
    EXPECT_EQ(part(remote, "back")->getOpacity(), 0);
    EXPECT_TRUE(tapGetsThrough()) << "taps come back after 2.5 s";
}

TEST_F(RemoconTest, WithTheBatterySpentTheFirstTapSwitchesTheTelevisionOn)
{
    spendBattery();
    Remocon* remote = openRemote();
    tapNode(remote);
    EXPECT_FALSE(part(remote, "back")->isVisible()) << "the power button, not the back";
    EXPECT_EQ(logLinesWith("ItemManager::removeItem(1004)").size(), 1u);
    EXPECT_EQ(effects(), std::vector<std::string>{"remocon_powerBtn.m4a"});
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.5f);
    advance(0.9);
    EXPECT_EQ(television(), nullptr);
    EXPECT_TRUE(logLinesWith("ItemManager::closeItemViewLayer").empty());
    advance(0.2);
    EXPECT_EQ(logLinesWith("ItemManager::closeItemViewLayer").size(), 1u);
    ASSERT_NE(television(), nullptr);
    EXPECT_EQ(logLinesWith("GameScene::getLayer is due").size(), 1u);

    // The television overlay lives 5 s; every tap is blocked until it has gone.
    advance(4.0);
    EXPECT_FALSE(tapGetsThrough());
    advance(1.1);
    EXPECT_EQ(television(), nullptr);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(RemoconTest, BrokenLayoutGivesNoRemote)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(Remocon::createWithItemType(ItemManager::REMOCON), nullptr);
    EXPECT_TRUE(eng::Log::contains("Remocon.csb: no node \"battery\""));
}

} // namespace
