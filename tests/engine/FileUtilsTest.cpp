#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class FileUtilsTest : public test::EngineTest {
protected:
    void writeFile(const std::string& path, const std::string& contents)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }
};

TEST_F(FileUtilsTest, EarlierSearchFoldersWinAndMissesAreEmpty)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string root = writablePath() + "res/";
    files.setResourceRoot(root);
    writeFile(root + "first/a.txt", "first");
    writeFile(root + "second/a.txt", "second");
    writeFile(root + "second/b.txt", "only second");
    files.addSearchPath("first");
    files.addSearchPath("second/");
    EXPECT_EQ(files.fullPathForFilename("a.txt"), root + "first/a.txt");
    EXPECT_EQ(files.getStringFromFile("b.txt"), "only second");
    EXPECT_EQ(files.fullPathForFilename("none.txt"), "");
    EXPECT_FALSE(files.readFile("none.txt").has_value());
    EXPECT_EQ(files.getStringFromFile("none.txt"), "");
}

TEST_F(FileUtilsTest, ReadKeepsBytesAndAnEmptyFileExists)
{
    FileUtils& files = FileUtils::getInstance();
    writeFile(writablePath() + "crlf.csv", "id,a\r\n1,\xE3\x81\x82\r\n");
    writeFile(writablePath() + "empty.csv", "");
    EXPECT_EQ(files.readFile(writablePath() + "crlf.csv"), std::optional<std::string>("id,a\r\n1,\xE3\x81\x82\r\n"));
    EXPECT_EQ(files.readFile(writablePath() + "empty.csv"), std::optional<std::string>(""));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string path = writablePath() + "table.csv";
    ASSERT_TRUE(files.writeStringToFile("old contents that are longer", path));
    ASSERT_TRUE(files.writeStringToFile("new", path));
    EXPECT_EQ(files.getStringFromFile(path), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(writablePath()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FileUtilsTest, FailedWriteReportsWhyAndKeepsTheOldFile)
{
    FileUtils& files = FileUtils::getInstance();
    std::string error;
    EXPECT_FALSE(files.writeStringToFile("x", writablePath() + "no/such/folder/file.csv", &error));
    EXPECT_FALSE(error.empty());

    const std::string path = writablePath() + "kept.csv";
    ASSERT_TRUE(files.writeStringToFile("kept", path));
    std::filesystem::create_directory(path + ".tmp" + std::to_string(::getpid()));  // the temporary cannot be made
    EXPECT_FALSE(files.writeStringToFile("lost", path, &error));
    EXPECT_EQ(files.getStringFromFile(path), "kept");
}

// What a save killed before its rename leaves: its temporary, named after a process that has ended.
TEST_F(FileUtilsTest, TemporariesOfEndedWritesAreRemovedAndEverythingElseStays)
{
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        std::ofstream(writablePath() + "Item.csv.tmp" + std::to_string(::getpid())) << "id,isGet,isU";
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string stale = writablePath() + "Item.csv.tmp" + std::to_string(killed);
    ASSERT_TRUE(std::filesystem::exists(stale));
    // A name of the same writer that holds terminal codes is named escaped.
    const std::string strange = writablePath() + "\x1b]0;owned\x07.tmp" + std::to_string(killed);
    writeFile(strange, "id,");

    const std::vector<std::string> kept{
        "Item.csv", "Item.csv.damaged-1", "notes.tmp", "Condition.csv.tmpx1",
        "UserDefault.json.tmp1",                                  // the writer, process 1, still runs
        "Condition.csv.tmp" + std::to_string(::getpid()),         // this process's own write
    };
    for (const std::string& name : kept)
        writeFile(writablePath() + name, "kept");
    Log::clear();
    FileUtils::getInstance().removeStaleTemporaryFiles();

    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(strange));
    std::vector<std::string> lines = Log::lines();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "FileUtils: removed " + stale + ", left by a write that did not finish",
                         "FileUtils: removed " + writablePath() + "\\x1b]0;owned\\x07.tmp" + std::to_string(killed) +
                             ", left by a write that did not finish",
                     }));
    for (const std::string& name : kept)
        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(writablePath() + name), "kept") << name;
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndExists)
{
    FileUtils& files = FileUtils::getInstance();
    files.setWritablePath(writablePath() + "save");
    EXPECT_EQ(files.getWritablePath(), writablePath() + "save/");
    EXPECT_TRUE(std::filesystem::is_directory(files.getWritablePath()));

    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(writablePath());
    files.setWritablePath("relative");
    std::filesystem::current_path(previous);
    EXPECT_EQ(files.getWritablePath(), writablePath() + "relative/");
}

TEST_F(FileUtilsTest, RelativeResourceRootStillReadsItsFiles)
{
    FileUtils& files = FileUtils::getInstance();
    writeFile(writablePath() + "res/CsvData/a.csv", "id\n1");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(writablePath());
    files.setResourceRoot("res");
    std::filesystem::current_path(previous);
    files.addSearchPath("CsvData");
    EXPECT_EQ(files.getResourceRoot(), writablePath() + "res/");
    EXPECT_EQ(files.getStringFromFile("a.csv"), "id\n1");
}

} // namespace
} // namespace eng
