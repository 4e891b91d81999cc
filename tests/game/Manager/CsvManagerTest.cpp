#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "tests/game/support/GameTest.h"

namespace {

using CsvManagerTest = game::test::GameTest;

struct LanguageCase {
    eng::LanguageType language;
    std::string table;
    std::string text;
};

TEST_F(CsvManagerTest, TheHintTableIsTheDeviceLanguages)
{
    useFixtureTables("languages");
    const std::vector<LanguageCase> cases{
        {eng::LanguageType::FRENCH, "Hint_English.csv", "Look for the spear."},
        {eng::LanguageType::KOREAN, "Hint_Korea.csv", "창을 찾아보자."},
        {eng::LanguageType::JAPANESE, "Hint.csv", "槍を探そう。"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.table);
        restart();
        eng::Log::clear();
        eng::Application::setCurrentLanguage(c.language);
        CsvManager* csv = CsvManager::getInstance();
        EXPECT_TRUE(eng::Log::contains(c.table + ":デフォルトデータ"));  // read as soon as the cache exists

        CsvData* hints = csv->getCsvData("Hint.csv");
        ASSERT_NE(hints, nullptr);
        EXPECT_EQ(hints, csv->getCsvData(c.table));
        EXPECT_EQ(hints->getByID("3001").at("text"), c.text);

        hints->setValue("3001", "isOpen", "1");
        csv->saveAll();
        EXPECT_EQ(savedCell(c.table, "3001", "isOpen"), "1");
    }
    EXPECT_EQ(savedCell("Hint.csv", "3001", "text"), "槍を探そう。");
}

TEST_F(CsvManagerTest, TheLanguageIsAskedOnEveryCall)
{
    useFixtureTables("languages");
    CsvManager* csv = CsvManager::getInstance();
    CsvData* english = csv->getCsvData("Hint.csv");
    eng::Application::setCurrentLanguage(eng::LanguageType::KOREAN);
    CsvData* korean = csv->getCsvData("Hint.csv");
    EXPECT_NE(english, korean);
    EXPECT_EQ(korean->getFileName(), "Hint_Korea.csv");
}

TEST_F(CsvManagerTest, OnlyTablesAskedForAreReadAndSaved)
{
    CsvManager::getInstance()->saveAll();
    EXPECT_TRUE(isSaved("Hint_English.csv"));
    EXPECT_FALSE(isSaved("Condition.csv"));
    EXPECT_FALSE(isSaved("Item.csv"));
    EXPECT_FALSE(isSaved("Hint.csv"));
}

TEST_F(CsvManagerTest, TheSavedCopyTakesOverFromThePackagedTable)
{
    ProgressManager::getInstance();
    EXPECT_TRUE(eng::Log::contains("Condition.csv:デフォルトデータ"));
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::DOOR_OPENED);
    EXPECT_EQ(savedCell("Condition.csv", "2006", "isComplate"), "1");

    restart();
    eng::Log::clear();
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::ConditionType::DOOR_OPENED)->isComplate());
    EXPECT_TRUE(eng::Log::contains("Condition.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    EXPECT_FALSE(eng::Log::contains("Condition.csv:デフォルトデータ"));
}

TEST_F(CsvManagerTest, ADamagedSavedTableNeverReadsAsAClearedGame)
{
    // The "missing row reads as true" rule must not apply to a saved copy of another layout, nor to one
    // that lost rows.
    for (const std::string damaged : {"id,isComplete\n2001,0", "id,isComplate,memo\n2001,1,TUTORIAL_DONE"}) {
        SCOPED_TRACE(damaged);
        restart();
        std::filesystem::remove_all(writablePath());
        std::filesystem::create_directories(writablePath());
        writeSaved("Condition.csv", damaged);
        ProgressManager* progress = ProgressManager::getInstance();
        EXPECT_FALSE(progress->getCondition(ProgressManager::ConditionType::GAME_CLEAR)->isComplate());
        EXPECT_FALSE(progress->getCondition(ProgressManager::ConditionType::TUTORIAL_DONE)->isComplate());
        EXPECT_FALSE(progress->getCondition(ProgressManager::ConditionType::CASTLE_MOVIE_SHOWN)->isComplate());
        EXPECT_EQ(savedText("Condition.csv.damaged-1"), damaged);
    }
}

TEST_F(CsvManagerTest, PackagedTablesHoldAFreshGameInIdOrder)
{
    struct TableShape {
        std::string name;
        int firstId;
        int rows;
        std::vector<std::string> flags;
    };
    const std::vector<TableShape> shapes{
        {"Condition.csv", 2001, 43, {"isComplate"}},
        {"Item.csv", 1001, 108, {"isGet", "isUse"}},
    };
    CsvManager* csv = CsvManager::getInstance();
    for (const TableShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        CsvData* table = csv->getCsvData(shape.name);
        ASSERT_EQ(table->getCount(), shape.rows);
        const std::vector<std::string> ids = table->getValues("id");
        for (int i = 0; i < shape.rows; ++i)
            EXPECT_EQ(ids[static_cast<size_t>(i)], std::to_string(shape.firstId + i));
        for (const std::string& flag : shape.flags) {
            for (const std::string& value : table->getValues(flag))
                EXPECT_EQ(value, "0") << flag;
        }
    }
}

} // namespace
