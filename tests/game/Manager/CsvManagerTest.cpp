#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/Unprivileged.h"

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

// The game's three state tables, loaded, with their first row's flag set to value in memory.
void setFirstFlags(const std::string& value)
{
    CsvManager* csv = CsvManager::getInstance();
    csv->getCsvData("Hint.csv")->setValue("3001", "isOpen", value);
    csv->getCsvData("Item.csv")->setValue("1001", "isGet", value);
    csv->getCsvData("Condition.csv")->setValue("2001", "isComplate", value);
}

const std::vector<std::string> STATE_TABLES{"Hint_English.csv", "Item.csv", "Condition.csv"};

// A save writes the tables whose bytes changed, and only those: one table as a file on its own, synced
// and then its folder; several through one commit, which adds the record's sync and four of the folder.
TEST_F(CsvManagerTest, ASaveWritesOnlyTheTablesThatChangedAndCommitsSeveralTogether)
{
    const eng::FileUtils::WriteCounts& counts = eng::FileUtils::getInstance().getWriteCounts();
    const auto inode = [this](const std::string& name) {
        struct stat status {};
        return ::stat((writablePath() + name).c_str(), &status) == 0 ? status.st_ino : 0;
    };
    struct Case {
        std::string label;
        std::function<void()> change;
        std::vector<std::string> written;
    };
    const std::vector<Case> cases{
        {"a first save", [] { setFirstFlags("0"); }, STATE_TABLES},
        {"nothing changed", [] {}, {}},
        {"a cell set to what it holds", [] { setFirstFlags("0"); }, {}},
        {"one table", [] { CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1001", "isGet", "1"); },
         {"Item.csv"}},
        {"two tables", [] {
             CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1001", "isUse", "1");
             CsvManager::getInstance()->getCsvData("Condition.csv")->setValue("2001", "isComplate", "1");
         },
         {"Item.csv", "Condition.csv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::map<std::string, ino_t> before;
        for (const std::string& name : STATE_TABLES)
            before[name] = inode(name);
        const eng::FileUtils::WriteCounts previous = counts;
        c.change();
        CsvManager::getInstance()->saveAll();
        const auto files = static_cast<long>(c.written.size());
        EXPECT_EQ(counts.filesWritten - previous.filesWritten, files);
        EXPECT_EQ(counts.syncs - previous.syncs, files < 2 ? 2 * files : files + 5);
        for (const std::string& name : STATE_TABLES) {
            const bool written = std::count(c.written.begin(), c.written.end(), name) != 0;
            EXPECT_EQ(inode(name) != before[name], written) << name;
        }
    }
    EXPECT_EQ(savedCell("Item.csv", "1001", "isUse"), "1");
    EXPECT_EQ(savedCell("Condition.csv", "2001", "isComplate"), "1");
}

// One cause, one report: in a save folder the game cannot write, each table's failure is logged once,
// and again only after a save of it has succeeded; the game goes on from what it holds. The child
// reads the packaged tables from a copy it can read, and owns the save folder so that it can give its
// permissions back.
TEST_F(CsvManagerTest, ASaveFolderThatCannotBeWrittenIsReportedOncePerTableUntilASaveSucceeds)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string resources = unprivilegedFolder();
    const std::string folder = unprivilegedFolder();
    ASSERT_FALSE(resources.empty() || folder.empty());
    ASSERT_TRUE(eng::test::copyForUnprivileged(files.getResourceRoot() + "res/CsvData", resources + "res/CsvData"));
    files.setResourceRoot(resources);
    files.setWritablePath(folder);

    const std::string childFault = eng::test::runUnprivileged([&folder] {
        const auto failures = [] {
            return std::count_if(eng::Log::lines().begin(), eng::Log::lines().end(), [](const std::string& line) {
                return line.rfind("CsvData::save: cannot write ", 0) == 0;
            });
        };
        const auto readOnly = [&folder](bool on) {
            std::filesystem::permissions(folder, on ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
                                                    : std::filesystem::perms::owner_all);
        };
        CsvManager* csv = CsvManager::getInstance();
        readOnly(true);
        for (const char* value : {"1", "0", "1"}) {
            setFirstFlags(value);
            csv->saveAll();
        }
        if (failures() != 3)
            return "three saves of three tables logged " + std::to_string(failures()) + " failures";
        if (!eng::Log::contains("CsvData::save: cannot write " + folder + "Item.csv: Permission denied"))
            return std::string("the failure does not say which file and why");
        if (csv->getCsvData("Item.csv")->getValue("1001", "isGet") != "1")
            return std::string("the game lost what it holds");
        readOnly(false);
        csv->saveAll();
        if (failures() != 3 || eng::FileUtils::getInstance().getStringFromFile(folder + "Item.csv").empty())
            return std::string("the save into the folder made writable again failed");
        readOnly(true);
        setFirstFlags("0");
        csv->saveAll();
        csv->saveAll();
        if (failures() != 6)
            return "after a success, two saves logged " + std::to_string(failures() - 3) + " failures";
        readOnly(false);
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
    EXPECT_EQ(savedCell("Item.csv", "1001", "isGet"), "1");
}

// The save of the state tables with their first flags set, in a child process, which returns how the
// child ended. A cell too large for the child's file size limit stops the child, by the kernel's
// signal, as it writes the table that holds it.
constexpr rlim_t CHILD_FILE_LIMIT = 64 * 1024;

int saveInChild(const std::string& stoppingTable = {}, const std::string& stoppingKey = {})
{
    const pid_t child = ::fork();
    if (child == 0) {
        setFirstFlags("1");
        if (!stoppingTable.empty()) {
            CsvData* table = CsvManager::getInstance()->getCsvData(stoppingTable);
            table->setValue(table->getValues("id").front(), stoppingKey, std::string(2 * CHILD_FILE_LIMIT, 'x'));
        }
        const rlimit noCore{0, 0};
        const rlimit fileLimit{CHILD_FILE_LIMIT, CHILD_FILE_LIMIT};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &fileLimit);
        CsvManager::getInstance()->saveAll();
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

// A kill in the middle of one save leaves every table as it was: the tables of one save are written
// all or none, and each reads back as the game's table. Each table in turn is the one the kill stops
// at, so that other tables of the same save are written before it or not yet.
TEST_F(CsvManagerTest, AKillInTheMiddleOfASaveLeavesEveryTableAsItWas)
{
    std::map<std::string, std::string> before;
    for (const std::string& name : STATE_TABLES) {
        before[name] = eng::FileUtils::getInstance().getStringFromFile(name);
        writeSaved(name, before[name]);
    }
    const int completed = saveInChild();
    ASSERT_TRUE(WIFEXITED(completed) && WEXITSTATUS(completed) == 0);
    std::map<std::string, std::string> after;
    for (const std::string& name : STATE_TABLES) {
        after[name] = savedText(name);
        ASSERT_NE(after[name], before[name]) << name;
    }

    const std::vector<std::pair<std::string, std::string>> stops{
        {"Hint_English.csv", "text"}, {"Item.csv", "name"}, {"Condition.csv", "memo"}};
    for (const auto& [stoppingTable, key] : stops) {
        SCOPED_TRACE(stoppingTable);
        for (const std::string& name : STATE_TABLES)
            writeSaved(name, before[name]);
        const int status = saveInChild(stoppingTable, key);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;

        eng::Log::clear();
        for (const std::string& name : STATE_TABLES) {
            const std::string text = savedText(name);
            EXPECT_EQ(text, before[name]) << name;
            CsvData* table = CsvData::create(name);
            EXPECT_EQ(table->getCount(), std::count(before[name].begin(), before[name].end(), '\n')) << name;
            table->release();
            EXPECT_TRUE(eng::Log::contains(name + ":保存済みデータ(Dataにあるやつ変えても変わんないよ!!)")) << name;
        }
        EXPECT_FALSE(eng::Log::contains("CsvData::readData")) << "a table read back as damaged";
        eng::FileUtils::getInstance().removeStaleTemporaryFiles();
        EXPECT_TRUE(eng::Log::contains("FileUtils: removed " + writablePath() + stoppingTable + ".tmp"));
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
