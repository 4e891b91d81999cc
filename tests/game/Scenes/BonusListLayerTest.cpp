#include "Scenes/BonusListLayer.h"

#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Models/Item.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/ItemBarTest.h"

namespace {

using game::test::ItemBarTest;
using ItemType = ItemManager::ItemType;

class BonusListLayerTest : public ItemBarTest {
protected:
    static void clearGame() { ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR); }
    static BonusListLayer* counter() { return game()->getBonusListLayer(); }
    static const eng::ui::ImageView* countImage()
    {
        return dynamic_cast<const eng::ui::ImageView*>(nodeAt(counter()->getChildren().front(), "layer/label"));
    }
    // Marks the first count pieces found, as earlier visits would have.
    static void findPieces(int count)
    {
        for (int id = 1101; id < 1101 + count; ++id) {
            Item* piece = ItemManager::getInstance()->getItem(ItemType{id});
            piece->obtainItem();
            piece->use();
        }
    }
    // The white fade to the clear screen has been asked for: the clear screen either starts or, while it
    // is not part of the build, the scene factory says so.
    static bool clearScreenRequested()
    {
        return eng::Log::contains("SceneManager::scene(2)") || game() == nullptr;
    }
};

TEST_F(BonusListLayerTest, TheCounterShowsOnlyOnceTheGameIsCleared)
{
    runGameWithBars();
    ASSERT_NE(counter(), nullptr);
    EXPECT_FALSE(counter()->isVisible());
    EXPECT_EQ(countImage()->getTextureFile(), "number_0.png");

    eng::Director::getInstance().reset();
    restart();
    clearGame();
    findPieces(3);
    runGameWithBars();
    EXPECT_TRUE(counter()->isVisible());
    EXPECT_EQ(countImage()->getTextureFile(), "number_3.png");
    EXPECT_EQ(BonusListLayer::getGingerCount(), 3);
}

// Normal use: a piece found is got and spent at once, shown in the counter and in its close-up.
TEST_F(BonusListLayerTest, APieceIsCountedAndShownButNeverEntersTheBar)
{
    clearGame();
    runGameWithBars();
    counter()->addGinger(BonusListLayer::CEILING_HOLE);
    EXPECT_EQ(savedCell("Item.csv", "1103", "isGet"), "1");
    EXPECT_EQ(savedCell("Item.csv", "1103", "isUse"), "1");
    EXPECT_EQ(countImage()->getTextureFile(), "number_1.png");
    ASSERT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(closeUps().front()->getItemType(), 1103);
    EXPECT_EQ(effectCount("itemGet.mp3"), 1);
    EXPECT_EQ(slotItems(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    advance(2.0);
    EXPECT_FALSE(clearScreenRequested());
}

// The piece's close-up is the bar's too, so a tap on the selected slot swaps it like any other.
TEST_F(BonusListLayerTest, ThePiecesCloseUpGivesWayToTheSelectedItemsOwn)
{
    clearGame();
    runGameWithBars();
    ItemManager::getInstance()->addItem(ItemType::SPEAR);
    ItemManager::getInstance()->closeItemViewLayer();
    advance(0.3);
    tapSlot(1);
    ASSERT_EQ(bar()->getItemViewLayer(), nullptr) << "the spear's close-up is gone and forgotten";

    counter()->addGinger(BonusListLayer::SUBMARINE);
    ASSERT_EQ(bar()->getItemViewLayer(), closeUps().front());
    advance(0.4);
    tapSlot(1);
    advance(0.3);
    ASSERT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(closeUps().front()->getItemType(), ItemType::SPEAR);
}

// The eighth piece ends the hunt: no input for 2 s, the music fades, play time and taps are saved,
// and 1 s later the white fade to the clear screen begins.
TEST_F(BonusListLayerTest, TheEighthPieceSavesFadesTheMusicAndLeadsToTheClearScreen)
{
    clearGame();
    findPieces(7);
    runGameWithBars();
    const float musicVolume = eng::Audio::getInstance().getBackgroundMusicVolume();
    ASSERT_GT(musicVolume, 0.0f);
    game()->playTime = 125.7f;
    game()->touchCount = 42;
    std::shared_ptr<int> taps = addTapProbe(screen());

    counter()->addGinger(BonusListLayer::WHALE_ON_TV);
    EXPECT_EQ(countImage()->getTextureFile(), "number_8.png");
    EXPECT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(effectCount("itemGet.mp3"), 1);
    EXPECT_EQ(DataManager::getInstance()->getTime(), 125);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 42);

    advance(0.5);
    EXPECT_LT(eng::Audio::getInstance().getBackgroundMusicVolume(), musicVolume);
    tap(320.0f, 300.0f);
    EXPECT_EQ(*taps, 0) << "no input while the hunt ends";
    EXPECT_FALSE(clearScreenRequested());
    advance(0.55);
    EXPECT_TRUE(clearScreenRequested());
}

TEST_F(BonusListLayerTest, ALayoutWithoutTheCountPictureGivesNoCounter)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(BonusListLayer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("BonusListLayer.csb: no node \"label\""));
}

} // namespace
