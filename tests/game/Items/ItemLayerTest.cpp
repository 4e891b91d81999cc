/*
 * Puts a bare ItemLayer on the screen and checks what items share: the picture takes taps for
 * itself, and changeTexture swaps the picture within a timed fade that blocks taps until its
 * callback has run.
 */
#include "Items/ItemLayer.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/GameManager.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

class ItemLayerTest : public OverlayTest {
protected:
    ItemLayer* addItem()
    {
        auto* item = eng::createObject<ItemLayer>();
        item->loadTexture("Before.jpg");
        item->setPosition(320.0f, 568.0f);
        screen()->addChild(item);
        return item;
    }
};

TEST_F(ItemLayerTest, PictureTakesTapsEvenWhileTheGameMutesWidgets)
{
    ItemLayer* item = addItem();
    EXPECT_TRUE(item->isTouchEnabled());
    int taps = 0;
    ItemLayer::setWidgetEvent(item, [&taps] { ++taps; });
    GameManager::isTouch = true;
    tapNode(item);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(*probeTaps, 0) << "the picture takes the tap";
}

TEST_F(ItemLayerTest, ChangeTextureSwapsThePictureHalfwayAndCallsBackAfterOneSecond)
{
    ItemLayer* item = addItem();
    int calls = 0;
    item->changeTexture("After.jpg", [&calls] { ++calls; });
    EXPECT_FALSE(tapGetsThrough());
    // The fade out takes 0.5 s, so at 0.25 s the opacity is about 255 / 2 = 127 with the old
    // picture. At 0.75 s it is the same with the new one, half way back in. The tolerance of 15 is
    // worth about 0.03 s of fading.
    advance(0.25);
    EXPECT_NEAR(item->getOpacity(), 127, 15);
    EXPECT_EQ(item->getTextureFile(), "Before.jpg");
    advance(0.5);
    EXPECT_EQ(item->getTextureFile(), "After.jpg");
    EXPECT_NEAR(item->getOpacity(), 127, 15);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_TRUE(effects().empty());
    advance(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item->getOpacity(), 255);
    EXPECT_EQ(effects(), std::vector<std::string>{"greate.mp3"});
    EXPECT_FLOAT_EQ(lastEffectVolume(), 1.0f);
    EXPECT_TRUE(tapGetsThrough());
}

} // namespace
