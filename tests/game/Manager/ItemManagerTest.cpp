/*
 * Pins down how item ids turn into picture names and item records. The picture mapping is checked
 * twice, once against a list written out by hand and once against the picture column of Item.csv,
 * so code and table cannot drift apart. The lookup tests then cover ids that sit where the table
 * position says, ids that do not, and item bar calls made while no game scene runs; in those last
 * cases the log shows which path was taken.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Models/Item.h"
#include "engine/base/Log.h"
#include "tests/game/support/GameTest.h"

namespace {

using ItemManagerTest = game::test::GameTest;
using ItemType = ItemManager::ItemType;

TEST_F(ItemManagerTest, PicturesByItem)
{
    // Both anchors share one picture. The plain numbers at the end include a negative one, and
    // they get bonus.jpg, while 0 gives an empty name.
    const std::vector<std::pair<int, std::string>> cases{
        {0, ""},
        {ItemType::SPEAR, "Spear.jpg"},
        {ItemType::ANCHOR_1, "Ikari_1.jpg"},
        {ItemType::ANCHOR_2, "Ikari_1.jpg"},
        {ItemType::BANDAGE, "BandAge.jpg"},
        {ItemType::AIR_PUMP, "AirPomp.jpg"},
        {ItemType::BONUS_DRIVER, "Driver.jpg"},
        {ItemType::BONUS_DRIVER_TOP, "Driver_top.jpg"},
        {ItemType::BONUS_DRIVER_HANDLE, "Driver_handle.jpg"},
        {1050, "bonus.jpg"},
        {1105, "bonus.jpg"},
        {-4, "bonus.jpg"},
    };
    for (const auto& [id, picture] : cases)
        EXPECT_EQ(ItemManager::getItemFileName(static_cast<ItemType>(id)), picture) << id;
}

TEST_F(ItemManagerTest, ThePackagedTableNamesEveryItemsPicture)
{
    CsvData* table = CsvManager::getInstance()->getCsvData("Item.csv");
    for (const std::string& id : table->getValues("id")) {
        const auto type = static_cast<ItemType>(std::stoi(id));
        EXPECT_EQ(table->getByID(id).at("picture"), ItemManager::getItemFileName(type)) << id;
    }
}

TEST_F(ItemManagerTest, ItemsAreFoundByPosition)
{
    ItemManager* items = ItemManager::getInstance();
    EXPECT_EQ(items->getItem(ItemType::SPEAR)->getItemId(), 1001);
    EXPECT_EQ(items->getItem(static_cast<ItemType>(1104))->getItemId(), 1104);
    // This compares pointers: asking twice must hand back the same record, not an equal one.
    EXPECT_EQ(items->getItem(ItemType::SPEAR), items->getItem(ItemType::SPEAR));
    EXPECT_FALSE(eng::Log::contains("ItemManager::getItem"));

    // The flag set through the manager's record is read through one created separately from id
    // 1018, so it must live in shared table data.
    items->getItem(ItemType::BINOCULARS)->obtainItem();
    EXPECT_TRUE(Item::createWithId("1018")->isGet());
}

TEST_F(ItemManagerTest, AnIdOutOfPlaceIsLoggedAndReadsItsOwnRow)
{
    // Outside the table: a record of that id, which reads as a missing row.
    Item* outside = ItemManager::getInstance()->getItem(static_cast<ItemType>(1200));
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(eng::Log::contains("ItemManager::getItem: Item.csv has no row 1200 in place (108 rows)"));
    EXPECT_EQ(outside->getItemId(), 1200);
    // A missing row reads as already obtained, so callers cannot take true as proof that the row
    // exists.
    EXPECT_TRUE(outside->isGet());

    // A table with a row missing: the rows after it are not where their ids say.
    restart();
    useFixtureTables("gappedItems");
    Item* scissors = ItemManager::getInstance()->getItem(ItemType::SCISSORS);
    EXPECT_EQ(scissors->getItemId(), 1003);
    EXPECT_TRUE(scissors->isUse());
    // The two flags differ, so the value read for 1003 cannot have come from the spear's row.
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemType::SPEAR)->isUse());
}

TEST_F(ItemManagerTest, WithoutAGameSceneTheItemBarCallsAreLoggedAndChangeNothing)
{
    ItemManager* items = ItemManager::getInstance();
    items->addItem(ItemType::SPEAR);
    EXPECT_TRUE(eng::Log::contains("ItemManager::addItem(1001): no game scene is running, so there is no item bar"));
    items->removeItem(ItemType::SPEAR);
    EXPECT_EQ(items->getCurrentItemType(), 0);
    EXPECT_EQ(items->getCurrentItemCount(), 0);
    EXPECT_EQ(items->getItemPosition(ItemType::SPEAR), eng::Vec2::ZERO);
    EXPECT_FALSE(items->getItem(ItemType::SPEAR)->isGet());
    EXPECT_FALSE(items->getItem(ItemType::SPEAR)->isUse());
    // A refused call must not write the table either.
    EXPECT_FALSE(isSaved("Item.csv"));
}

} // namespace
