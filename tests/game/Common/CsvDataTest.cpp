#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/support/GameTest.h"

namespace {

using CsvDataTest = game::test::GameTest;

// Reads a table by name and releases it when the test is done with it.
class Table {
public:
    explicit Table(const std::string& name) : table_(CsvData::create(name)) {}
    ~Table() { table_->release(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    CsvData* operator->() const { return table_; }

private:
    CsvData* table_;
};

struct ReadCase {
    std::string label;
    std::optional<std::string> file;  // nullopt: no file at all
    int count;
    std::map<std::string, std::vector<std::string>> columns;
    std::string saved;  // what save() writes back
};

TEST_F(CsvDataTest, ReadsAndWritesTheFormat)
{
    const std::vector<ReadCase> cases{
        {"newline ends", "id,text\n1,a\n2,b", 2, {{"id", {"1", "2"}}, {"text", {"a", "b"}}}, "id,text\n1,a\n2,b"},
        {"CRLF ends read the same", "id,text\r\n1,a\r\n2,b", 2, {{"text", {"a", "b"}}}, "id,text\n1,a\n2,b"},
        {"a carriage return anywhere goes", "id,text\n1,a\rb", 1, {{"text", {"ab"}}}, "id,text\n1,ab"},
        {"backslash-n is a newline in a cell", "id,text\n1,one\\ntwo", 1, {{"text", {"one\ntwo"}}},
         "id,text\n1,one\\ntwo"},
        {"empty cells count", "id,x,y\na,,b\nc,", 2, {{"x", {"", ""}}, {"y", {"b", ""}}}, "id,x,y\na,,b\nc,"},
        {"a trailing newline adds a row with the empty id", "id,x\n1,a\n", 2,
         {{"id", {"1", ""}}, {"x", {"a", ""}}}, "id,x\n1,a\n"},
        {"cells beyond the header stay", "id,x\n1,a,extra", 1, {{"x", {"a"}}}, "id,x\n1,a,extra"},
        {"header and no rows", "id,x", 0, {{"x", {}}}, "id,x"},
        {"an empty file", "", 0, {{"id", {}}}, ""},
        {"no file at all", std::nullopt, 0, {{"id", {}}}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const ReadCase& c = cases[i];
        SCOPED_TRACE(c.label);
        const std::string name = "case" + std::to_string(i) + ".csv";
        if (c.file)
            writeSaved(name, *c.file);
        Table table(name);
        EXPECT_EQ(table->getCount(), c.count);
        for (const auto& [key, values] : c.columns)
            EXPECT_EQ(table->getValues(key), values) << key;
        table->save();
        EXPECT_EQ(savedText(name), c.saved);
    }
}

TEST_F(CsvDataTest, PackagedTablesSurviveARoundTripByteForByte)
{
    for (const std::string name : {"Condition.csv", "Item.csv", "FileName.csv"}) {
        SCOPED_TRACE(name);
        const std::string packaged = eng::FileUtils::getInstance().getStringFromFile(name);
        ASSERT_FALSE(packaged.empty());
        Table first(name);
        EXPECT_TRUE(eng::Log::contains(name + ":デフォルトデータ"));
        first->save();
        EXPECT_EQ(savedText(name), packaged);

        eng::Log::clear();
        Table second(name);
        EXPECT_TRUE(eng::Log::contains(name + ":保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
        EXPECT_EQ(second->getCount(), first->getCount());
        for (const std::string& id : first->getValues("id"))
            EXPECT_EQ(second->getByID(id), first->getByID(id)) << id;
    }
}

TEST_F(CsvDataTest, IdsCompareAsExactTextAndTheFirstOfEqualIdsWins)
{
    writeSaved("ids.csv", "id,x\n 1001,spaced\n01001,padded\n3001,first\n3001,second");
    Table table("ids.csv");

    EXPECT_TRUE(table->getByID("1001").empty());
    EXPECT_EQ(eng::Log::lines().back(), "該当のIDが存在しません\ngetByID:1001file :ids.csv");
    EXPECT_EQ(table->getIndexByID("1001"), -1);
    EXPECT_EQ(table->getByID(" 1001").at("x"), "spaced");

    EXPECT_EQ(table->getByID("3001").at("x"), "first");
    EXPECT_EQ(table->getIndexByID("3001"), 2);
    table->setValue("3001", "x", "changed");
    table->save();
    EXPECT_EQ(savedText("ids.csv"), "id,x\n 1001,spaced\n01001,padded\n3001,changed\n3001,second");
}

TEST_F(CsvDataTest, EqualHeaderKeysMapToTheFirstCell)
{
    writeSaved("keys.csv", "id,x,x\n1,first,second");
    Table table("keys.csv");
    EXPECT_EQ(table->getByID("1").at("x"), "first");
}

TEST_F(CsvDataTest, SetValueOnAnUnknownIdAssertsAndChangesNothing)
{
    const std::string text = "id,isGet,isUse\n1001,0,0";
    writeSaved("items.csv", text);
    Table table("items.csv");
    table->setValue("9999", "isGet", "1");
    EXPECT_TRUE(eng::Log::contains("Assert failed: not found ID =9999"));
    table->save();
    EXPECT_EQ(savedText("items.csv"), text);
}

TEST_F(CsvDataTest, AnUnknownColumnIsLoggedAndNeverWritten)
{
    const std::string text = "id,isGet\n1001,0\n1002,1";
    writeSaved("items.csv", text);
    Table table("items.csv");

    EXPECT_EQ(table->checkColumnNumber("isUse"), -1);
    const std::vector<std::string>& log = eng::Log::lines();
    ASSERT_GE(log.size(), 3U);
    EXPECT_EQ(log[log.size() - 3], "key = isUse");
    EXPECT_EQ(log[log.size() - 2], "Assert failed: key is not found");

    EXPECT_EQ(table->getValues("isUse"), (std::vector<std::string>{"", ""}));
    table->setValue("1001", "isUse", "1");
    table->save();
    EXPECT_EQ(savedText("items.csv"), text);
}

TEST_F(CsvDataTest, AShortRowReadsEmptyCellsAndIsPaddedBeforeAWrite)
{
    writeSaved("short.csv", "id,isGet,isUse\n1001,1\n1002");
    Table table("short.csv");
    EXPECT_EQ(table->getByID("1001").at("isUse"), "");
    EXPECT_EQ(table->getByID("1002").at("isGet"), "");

    table->setValue("1001", "isUse", "1");
    table->setValue("1002", "isGet", "1");
    table->save();
    EXPECT_EQ(savedText("short.csv"), "id,isGet,isUse\n1001,1,1\n1002,1,");
}

TEST_F(CsvDataTest, AFailedSaveIsLoggedAndLeavesThePreviousFileWhole)
{
    writeSaved("state.csv", "id,x\n1,before");
    Table table("state.csv");
    table->setValue("1", "x", "after");

    // The atomic write goes through a temporary beside the file; a folder in its place makes it fail.
    const std::string blocker = writablePath() + "state.csv.tmp" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);
    table->save();
    EXPECT_TRUE(eng::Log::contains("CsvData::save: cannot write " + writablePath() + "state.csv: "));
    EXPECT_EQ(savedText("state.csv"), "id,x\n1,before");

    std::filesystem::remove(blocker);
    table->save();
    EXPECT_EQ(savedText("state.csv"), "id,x\n1,after");
}

TEST_F(CsvDataTest, ASavedCopyWithAnotherHeaderIsSetAsideAndThePackagedTableRead)
{
    const std::string foreign = "id,done\n2001,1\n2002,1";
    writeSaved("Condition.csv", foreign);
    {
        Table table("Condition.csv");
        EXPECT_EQ(table->getCount(), 43);
        EXPECT_EQ(table->getByID("2001").at("isComplate"), "0");
    }
    EXPECT_TRUE(eng::Log::contains("CsvData::readData: Condition.csv: the saved header \"id,done\" is not the "
                                   "packaged header \"id,isComplate,memo\"; kept it as " +
                                   writablePath() + "Condition.csv.damaged-1"));
    EXPECT_TRUE(eng::Log::contains("Condition.csv:デフォルトデータ"));
    EXPECT_FALSE(isSaved("Condition.csv"));
    EXPECT_EQ(savedText("Condition.csv.damaged-1"), foreign);

    // A second damaged copy takes the next free name; nothing is overwritten.
    writeSaved("Condition.csv", "");
    Table again("Condition.csv");
    EXPECT_EQ(savedText("Condition.csv.damaged-1"), foreign);
    EXPECT_TRUE(isSaved("Condition.csv.damaged-2"));
}

TEST_F(CsvDataTest, ASavedCopyWithThePackagedHeaderIsKeptWhateverItsLineEnds)
{
    writeSaved("Condition.csv", "id,isComplate,memo\r\n2001,1,TUTORIAL_DONE");
    Table table("Condition.csv");
    EXPECT_EQ(table->getCount(), 1);
    EXPECT_EQ(table->getByID("2001").at("isComplate"), "1");
    EXPECT_FALSE(eng::Log::contains("damaged"));
}

TEST_F(CsvDataTest, OutputLogsNameHeaderAndRows)
{
    writeSaved("out.csv", "id,text\n1,one\\ntwo\n2,");
    Table table("out.csv");
    eng::Log::clear();
    table->output();
    EXPECT_EQ(eng::Log::lines(), (std::vector<std::string>{"out.csv", "id,text", "1,one\ntwo", "2,"}));
}

} // namespace
