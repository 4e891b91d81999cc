/*
 * Checks the condition, item and hint records, each of which reads and writes one table row found
 * by its id. Changes made through one record are visible through another of the same id, and
 * saveAll carries them into the saved table.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Models/Item.h"
#include "engine/base/Log.h"
#include "tests/game/support/GameTest.h"

namespace {

using RecordTest = game::test::GameTest;

TEST_F(RecordTest, ARecordOfAMissingRowReadsAsSetAndWritesNothing)
{
    Condition* missing = Condition::createWithId("2999");
    ASSERT_NE(missing, nullptr);
    // Cleared after creation, so that only the two reads below are counted; each looks the row up
    // again and logs its own miss.
    eng::Log::clear();
    EXPECT_TRUE(missing->isComplate());
    EXPECT_TRUE(missing->isComplate());
    int misses = 0;
    for (const std::string& line : eng::Log::lines())
        misses += line == "該当のIDが存在しません\ngetByID:2999file :Condition.csv" ? 1 : 0;
    EXPECT_EQ(misses, 2);

    missing->complate();
    EXPECT_TRUE(eng::Log::contains("Assert failed: not found ID =2999"));
    // The count is unchanged, so writing to a missing id adds no row.
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Condition.csv")->getCount(), 43);
}

TEST_F(RecordTest, OnlyZeroReadsFalse)
{
    useFixtureTables("flagCells");
    EXPECT_TRUE(Item::createWithId("1001")->isGet());
    EXPECT_TRUE(Item::createWithId("1002")->isGet());
    EXPECT_FALSE(Item::createWithId("1002")->isUse());
}

TEST_F(RecordTest, RecordsOfOneIdShareTheirRow)
{
    Item* first = Item::createWithId("1005");
    Item* second = Item::createWithId("1005");
    EXPECT_FALSE(second->isGet());
    first->obtainItem();
    EXPECT_TRUE(second->isGet());
    EXPECT_FALSE(second->isUse());
    second->use();
    EXPECT_TRUE(first->isUse());
    EXPECT_EQ(first->getItemId(), 1005);
}

TEST_F(RecordTest, AResetItemIsSavedAsNeitherGotNorSpent)
{
    Item* item = Item::createWithId("1010");
    item->obtainItem();
    item->use();
    // Saved once with the flag at 1, so that the 0 read further down proves that the reset
    // overwrites a saved value and is not just the table's initial one.
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(savedCell("Item.csv", "1010", "isUse"), "1");

    item->reset();
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(savedCell("Item.csv", "1010", "isGet"), "0");
    EXPECT_EQ(savedCell("Item.csv", "1010", "isUse"), "0");
}

TEST_F(RecordTest, AHintReadsItsListsAndItsText)
{
    useFixtureTables("hints/ladder");
    Hint* hint = Hint::createWithId("3004");
    EXPECT_EQ(hint->getHintId(), 3004);
    EXPECT_EQ(hint->getHintText(), "Look at the door once more.");
    // The two lists belong together by position: condition 2006 goes with isComplate, and 3003
    // with isOpen.
    EXPECT_EQ(hint->getConditionIds(), (std::vector<std::string>{"2006", "3003"}));
    EXPECT_EQ(hint->getConditionKeys(), (std::vector<std::string>{"isComplate", "isOpen"}));
    EXPECT_EQ(Hint::createWithId("3099")->getHintText(), "Open the exit door.\nThen leave.");

    EXPECT_FALSE(hint->isOpen());
    hint->releaseHint();
    EXPECT_TRUE(Hint::createWithId("3004")->isOpen());
}

TEST_F(RecordTest, AHintWithAnEmptyConditionCellHasOneEmptyId)
{
    useFixtureTables("hints/noCondition");
    // Splitting an empty cell gives one empty string, not an empty list, so code that loops over
    // the ids meets "" once.
    EXPECT_EQ(Hint::createWithId("3001")->getConditionIds(), (std::vector<std::string>{""}));
}

} // namespace
