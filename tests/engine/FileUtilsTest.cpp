#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CrashStates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Unprivileged.h"

namespace eng {
namespace {

class FileUtilsTest : public test::EngineTest {
protected:
    void writeFile(const std::string& path, const std::string& contents)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    // The id of a process that has ended, as the writer of a stale temporary has.
    static pid_t endedProcess()
    {
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        if (ended > 0)
            ::waitpid(ended, nullptr, 0);
        return ended;
    }

    // The names of what the writable folder holds, sorted.
    std::vector<std::string> writableFolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writablePath()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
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

// Whatever stands at the name of this process's temporary (a link planted there, to a file or to
// nowhere, or the leftover of an earlier writer whose process id came back) is replaced, never written
// through: the file outside keeps its bytes, nothing is made outside, and the saved file is a file of
// its own with the mode the saved files have always had.
TEST_F(FileUtilsTest, ATemporaryIsNeverWrittenThroughALink)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string path = writablePath() + "Condition.csv";
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    const std::string outside = writablePath() + "outside/secret.csv";
    const std::string nowhere = writablePath() + "outside/made.csv";
    writeFile(outside, "secret");
    struct Case {
        std::string label;
        std::function<void()> plant;
    };
    const std::vector<Case> cases{
        {"a link to a file", [&] { std::filesystem::create_symlink(outside, temporary); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(nowhere, temporary); }},
        {"a leftover file", [&] { writeFile(temporary, "the longer leftover of an earlier writer"); }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        cases[i].plant();
        const std::string contents = "id,isComplate\n2001," + std::to_string(i);
        ASSERT_TRUE(files.writeStringToFile(contents, path));
        struct stat status {};
        ASSERT_EQ(::lstat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0644u);  // 0666 under the suite's umask of 022
        EXPECT_EQ(files.getStringFromFile(path), contents);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    }
    EXPECT_EQ(files.getStringFromFile(outside), "secret");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nowhere)));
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
    for (size_t i = 0; i < Log::lines().size(); ++i)
        EXPECT_EQ(Log::levelOf(i), Log::Level::INFO);  // routine after any interrupted save, not a failure
    for (const std::string& name : kept)
        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(writablePath() + name), "kept") << name;
}

// As root the child drops to an unprivileged user, for whom the folder's permissions hold.
TEST_F(FileUtilsTest, ATemporaryThatCannotBeRemovedIsAFailure)
{
    const pid_t ended = endedProcess();
    ASSERT_GT(ended, 0);
    const std::string folder = unprivilegedFolder();
    ASSERT_FALSE(folder.empty());
    FileUtils::getInstance().setWritablePath(folder);
    const std::string stale = folder + "Item.csv.tmp" + std::to_string(ended);
    writeFile(stale, "id,isGet,isU");
    // Everyone may read the folder, and no one but root change it: not its owner, whom the child is.
    std::filesystem::permissions(folder, static_cast<std::filesystem::perms>(0555));

    const std::string childFault = test::runUnprivileged([&stale] {
        Log::clear();
        FileUtils::getInstance().removeStaleTemporaryFiles();
        if (Log::lines() != std::vector<std::string>{"FileUtils: cannot remove " + stale + ": Permission denied"})
            return "the log holds " + std::to_string(Log::lines().size()) + " lines, not the failure alone";
        if (Log::levelOf(0) != Log::Level::FAILURE)
            return std::string("the failure is logged as routine");
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    EXPECT_TRUE(std::filesystem::exists(stale));
}

// Each entry in the place of a saved file that is not the file itself is damaged, and a link is never
// read through: neither its target's bytes nor its target's state come back.
TEST_F(FileUtilsTest, ASavedFileIsNeverReadThroughALink)
{
    const std::string outside = writablePath() + "outside/secret.csv";
    writeFile(outside, "id,isGet,isUse\n1001,1,1");
    std::filesystem::create_directory(writablePath() + "folder.csv");
    struct Case {
        std::string label;
        std::string target;  // what the link named "saved.csv" points to
    };
    const std::vector<Case> cases{
        {"a link to a file outside the folder", outside},
        {"a dangling link", writablePath() + "outside/none.csv"},
        {"a link to a folder", writablePath() + "folder.csv"},
        {"a link to a link", writablePath() + "saved.csv.next"},
    };
    std::filesystem::create_symlink(outside, writablePath() + "saved.csv.next");
    const std::string saved = writablePath() + "saved.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove(saved);
        std::filesystem::create_symlink(c.target, saved);
        const FileUtils::SavedFile read = FileUtils::getInstance().readSavedFile(saved, 1024);
        EXPECT_EQ(read.state, FileUtils::SavedFile::State::DAMAGED);
        EXPECT_EQ(read.reason, "a link stands in its place");
        EXPECT_EQ(read.contents, "");
    }
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(outside), "id,isGet,isUse\n1001,1,1");
}

// A write is judged by the bytes the file holds now, not by what this process wrote there before.
TEST_F(FileUtilsTest, AFileThatHoldsTheBytesAlreadyIsNotWrittenAgain)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string path = writablePath() + "Item.csv";
    const auto inode = [&path] {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    ASSERT_TRUE(files.writeStringToFile("id,isGet\n1001,1", path));
    const ino_t first = inode();
    const FileUtils::WriteCounts before = files.getWriteCounts();
    ASSERT_TRUE(files.writeStringToFile("id,isGet\n1001,1", path));
    EXPECT_EQ(inode(), first);  // a write through a rename would have made a new file
    EXPECT_EQ(files.getWriteCounts().filesWritten, before.filesWritten);
    EXPECT_EQ(files.getWriteCounts().syncs, before.syncs);

    struct Case {
        std::string label;
        std::function<void()> behindTheGamesBack;
    };
    const std::string outside = writablePath() + "outside.csv";
    writeFile(outside, "id,isGet\n1001,1");
    const std::vector<Case> cases{
        {"changed", [&] { writeFile(path, "id,isGet\n1001,0"); }},
        {"cut short", [&] { writeFile(path, "id,isGet\n1001,"); }},
        {"grown", [&] { writeFile(path, "id,isGet\n1001,1\n"); }},
        {"removed", [&] { std::filesystem::remove(path); }},
        {"a link to the same bytes", [&] {
             std::filesystem::remove(path);
             std::filesystem::create_symlink(outside, path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.behindTheGamesBack();
        const long written = files.getWriteCounts().filesWritten;
        ASSERT_TRUE(files.writeStringToFile("id,isGet\n1001,1", path));
        EXPECT_EQ(files.getWriteCounts().filesWritten, written + 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(files.getStringFromFile(path), "id,isGet\n1001,1");
    }
    EXPECT_EQ(files.getStringFromFile(outside), "id,isGet\n1001,1");
}

// A folder whose sync failed stays to be synced, so that a later save syncs it even when it writes
// nothing.
TEST_F(FileUtilsTest, AFolderWhoseSyncFailedIsSyncedByTheNextSave)
{
    FileUtils& files = FileUtils::getInstance();
    // A folder that cannot be opened to be read cannot be synced, though files can be made in it. The
    // child owns the folder so that it can give its permissions back.
    const std::string folder = unprivilegedFolder();
    ASSERT_FALSE(folder.empty());
    const std::string childFault = test::runUnprivileged([&folder] {
        FileUtils& child = FileUtils::getInstance();
        const std::string path = folder + "Item.csv";
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
        std::string error;
        if (child.writeStringToFile("new", path, &error) ||
            error != "written, but the folder " + folder.substr(0, folder.size() - 1) +
                         " could not be synced: Permission denied")
            return "the failed sync says \"" + error + "\"";
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        const long syncs = child.getWriteCounts().syncs;
        if (!child.writeStringToFile("new", path, &error))
            return "the second write failed: " + error;
        if (child.getWriteCounts().syncs != syncs + 1)
            return std::string("the same bytes again did not sync the folder left unsynced");
        if (!child.writeStringToFile("new", path) || child.getWriteCounts().syncs != syncs + 1)
            return std::string("a synced folder was synced again");
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
    EXPECT_EQ(files.getStringFromFile(folder + "Item.csv"), "new");
}

// A process killed between a file's rename and its folder's sync leaves the rename to the kernel's
// writeback; the next process finds the bytes in place, so that its saves write nothing. The folder is
// synced once as it is set, and a sync that fails there is the next save's to try again and report.
TEST_F(FileUtilsTest, ASaveFolderIsSyncedOnceAsItIsSet)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string contents = "id,isGet\n1001,1";
    const std::string folder = writablePath() + "save/";
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        std::filesystem::create_directory(folder);
        files.setFolderStepObserver([](const FileUtils::FolderStep& step) {
            if (step.kind == FileUtils::FolderStep::Kind::RENAMED)
                ::raise(SIGKILL);
        });
        (void)files.writeStringToFile(contents, folder + "Item.csv");
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not killed between its rename and its folder's sync";
    const long before = files.getWriteCounts().syncs;
    files.setWritablePath(folder);
    EXPECT_EQ(files.getWriteCounts().syncs, before + 1);
    ASSERT_TRUE(files.writeStringToFile(contents, folder + "Item.csv"));
    EXPECT_EQ(files.getWriteCounts().syncs, before + 1);

    // A folder that cannot be opened to be read cannot be synced. The child owns the folder so that it
    // can give its permissions back.
    const std::string locked = unprivilegedFolder();
    ASSERT_FALSE(locked.empty());
    writeFile(locked + "Item.csv", contents);
    const std::string childFault = test::runUnprivileged([&locked, &contents] {
        FileUtils& child = FileUtils::getInstance();
        std::filesystem::permissions(locked, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
        child.setWritablePath(locked);
        std::string error;
        if (child.writeStringToFile(contents, locked + "Item.csv", &error))
            return std::string("the save after a failed sync of its folder did not try it again");
        if (error.find(" could not be synced: Permission denied") == std::string::npos)
            return "the failed sync says \"" + error + "\"";
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        const long syncs = child.getWriteCounts().syncs;
        if (!child.writeStringToFile(contents, locked + "Item.csv") || child.getWriteCounts().syncs != syncs + 1)
            return std::string("the save once the folder could be read did not sync it");
        if (!child.writeStringToFile(contents, locked + "Item.csv") || child.getWriteCounts().syncs != syncs + 1)
            return std::string("a synced folder was synced again");
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
}

// The record of what is not saved: a file whose write failed, with the cause, until a write of it
// succeeds; a folder whose sync failed, until a sync of it succeeds. A folder that has become a file
// cannot be synced, even by root.
TEST_F(FileUtilsTest, FilesAndFoldersWhoseLastWriteFailedAreKeptWithTheCauseUntilOneSucceeds)
{
    using Failures = std::map<std::string, std::string>;
    FileUtils& files = FileUtils::getInstance();
    const std::string folder = writablePath() + "save";
    const std::string item = folder + "/Item.csv";
    const std::string hint = folder + "/Hint.csv";
    EXPECT_EQ(files.getFailedWrites(), Failures{});

    EXPECT_FALSE(files.writeStringToFile("one", item));
    EXPECT_FALSE(files.writeStringToFile("two", hint));
    EXPECT_EQ(files.getFailedWrites(), (Failures{{item, "No such file or directory"}, {hint, "No such file or directory"}}));
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(files.writeStringToFile("one", item));
    EXPECT_EQ(files.getFailedWrites(), (Failures{{hint, "No such file or directory"}})) << "only the file written";

    files.setFolderStepObserver([&folder, this](const FileUtils::FolderStep& step) {
        if (step.kind != FileUtils::FolderStep::Kind::RENAMED)
            return;
        std::filesystem::rename(folder, folder + ".away");
        writeFile(folder, "a file in the folder's place");
    });
    std::string error;
    EXPECT_FALSE(files.writeStringToFile("two", hint, &error));
    files.setFolderStepObserver(nullptr);
    EXPECT_EQ(files.getFailedWrites(), (Failures{{folder, error}}));
    EXPECT_EQ(error, "written, but the folder " + folder + " could not be synced: Not a directory");
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + ".away", folder);
    ASSERT_TRUE(files.writeStringToFile("one", item)) << "the same bytes: nothing written, the folder synced";
    EXPECT_EQ(files.getFailedWrites(), Failures{});
}

// The saves of a moment wait for its outermost close: each file is then written once, with the last
// contents asked for, and the last writer of each hears the outcome. Outside a moment a save is written
// at once.
TEST_F(FileUtilsTest, AMomentWritesEachFileOnceWithItsLastContentsAsItCloses)
{
    FileUtils& files = FileUtils::getInstance();
    std::vector<std::string> heard;
    const auto hear = [&heard](const std::string& label) {
        return [&heard, label](const std::string& error) { heard.push_back(label + ": " + error); };
    };
    const std::string item = writablePath() + "Item.csv";
    const std::string hint = writablePath() + "Hint.csv";
    const FileUtils::WriteCounts before = files.getWriteCounts();
    files.openMoment();
    files.saveFile("one", item, hear("item, first"));
    files.openMoment();
    files.saveFile("two", item, hear("item, last"));
    files.saveFile("hint", hint, hear("hint"));
    files.closeMoment();
    EXPECT_TRUE(files.isInMoment());
    EXPECT_FALSE(std::filesystem::exists(item)) << "written before the moment's end";
    EXPECT_TRUE(heard.empty());
    files.closeMoment();
    EXPECT_FALSE(files.isInMoment());
    EXPECT_EQ(files.getStringFromFile(item), "two");
    EXPECT_EQ(files.getStringFromFile(hint), "hint");
    EXPECT_EQ(files.getWriteCounts().filesWritten, before.filesWritten + 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"hint: ", "item, last: "}));

    heard.clear();
    files.saveFile("three", item, hear("outside"));
    EXPECT_EQ(heard, std::vector<std::string>{"outside: "});
    EXPECT_EQ(files.getStringFromFile(item), "three");
}

// Two files that change in one moment are committed together: when one of them cannot be written,
// neither is, each writer hears the cause, both are recorded as not saved, and nothing of the commit is
// left in the folder.
TEST_F(FileUtilsTest, AMomentThatCannotWriteOneOfItsFilesWritesNoneOfThem)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string item = writablePath() + "Item.csv";
    const std::string condition = writablePath() + "Condition.csv";
    writeFile(item, "old item");
    writeFile(condition, "old condition");
    const std::string blocker = item + ".tmp" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);  // the temporary cannot be made
    std::map<std::string, std::string> heard;
    files.openMoment();
    files.saveFile("new item", item, [&heard](const std::string& error) { heard["item"] = error; });
    files.saveFile("new condition", condition, [&heard](const std::string& error) { heard["condition"] = error; });
    files.closeMoment();
    EXPECT_EQ(heard, (std::map<std::string, std::string>{{"condition", "File exists"}, {"item", "File exists"}}));
    EXPECT_EQ(files.getFailedWrites(),
              (std::map<std::string, std::string>{{condition, "File exists"}, {item, "File exists"}}));
    EXPECT_EQ(files.getStringFromFile(item), "old item");
    EXPECT_EQ(files.getStringFromFile(condition), "old condition");
    std::filesystem::remove(blocker);
    EXPECT_EQ(writableFolderNames(), (std::vector<std::string>{"Condition.csv", "Item.csv"}));
}

// A commit killed at each of its steps, in a child, and the folder then set up as a launch sets it up:
// the files hold all the new contents or all the old ones, and no record or temporary is left.
TEST_F(FileUtilsTest, ACommitKilledAnywhereIsFinishedOrUndoneAtTheNextLaunch)
{
    using Kind = FileUtils::FolderStep::Kind;
    FileUtils& files = FileUtils::getInstance();
    const std::string item = writablePath() + "Item.csv";
    const std::string condition = writablePath() + "Condition.csv";
    const std::string record = writablePath() + FileUtils::COMMIT_RECORD;
    struct Case {
        std::string label;
        Kind kind;
        std::string path;  // the step the kill comes after
        bool finished;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {"before the record", Kind::MADE, record + ".tmp", false, {"removed"}},
        {"after the record, before the renames", Kind::SYNCED, "", true,
         {"finished the interrupted save of " + condition, "finished the interrupted save of " + item}},
        {"after one rename", Kind::RENAMED, condition, true, {"finished the interrupted save of " + item}},
        {"after the renames, the record left", Kind::RENAMED, item, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        writeFile(item, "old item");
        writeFile(condition, "old condition");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int syncs = 0;
            files.setFolderStepObserver([&c, &syncs](const FileUtils::FolderStep& step) {
                const bool secondSync = step.kind == Kind::SYNCED && ++syncs == 2;
                if (step.kind == c.kind && (c.path.empty() ? secondSync : step.path.rfind(c.path, 0) == 0))
                    ::raise(SIGKILL);
            });
            files.openMoment();
            files.saveFile("new item", item, [](const std::string&) {});
            files.saveFile("new condition", condition, [](const std::string&) {});
            files.closeMoment();
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the commit was not killed there";
        EXPECT_EQ(std::filesystem::exists(record), c.label != "before the record");
        Log::clear();
        files.finishInterruptedCommit();
        files.removeStaleTemporaryFiles();
        EXPECT_EQ(files.getStringFromFile(item), c.finished ? "new item" : "old item");
        EXPECT_EQ(files.getStringFromFile(condition), c.finished ? "new condition" : "old condition");
        EXPECT_EQ(writableFolderNames(), (std::vector<std::string>{"Condition.csv", "Item.csv"}));
        std::vector<std::string> logged;
        for (const std::string& line : Log::lines()) {
            const std::string said = line.substr(std::strlen("FileUtils: "));
            logged.push_back(said.rfind("removed", 0) == 0 ? "removed" : said);
        }
        logged.erase(std::unique(logged.begin(), logged.end()), logged.end());
        EXPECT_EQ(logged, c.logged);
    }
}

// A record left in place by an earlier commit of this process, as one whose folder could not be synced
// leaves it, names temporaries by the names a later commit writes: no state that a kill or a power cut
// leaves inside the later commit launches on a part of it.
TEST_F(FileUtilsTest, ARecordLeftInPlaceNeverCompletesAPartOfALaterCommit)
{
    using Files = std::pair<std::string, std::string>;
    FileUtils& files = FileUtils::getInstance();
    const std::string item = writablePath() + "Item.csv";
    const std::string condition = writablePath() + "Condition.csv";
    const std::string pid = std::to_string(::getpid());
    writeFile(item, "old item");
    writeFile(condition, "old condition");
    writeFile(writablePath() + FileUtils::COMMIT_RECORD,
              "kelvanor commit\nCondition.csv.tmp" + pid + "\nItem.csv.tmp" + pid + "\nend\n");
    std::vector<test::CrashStates::Folder> states;
    {
        test::CrashStates observed(writablePath());
        files.openMoment();
        files.saveFile("new item", item, [](const std::string& error) { EXPECT_EQ(error, ""); });
        files.saveFile("new condition", condition, [](const std::string& error) { EXPECT_EQ(error, ""); });
        files.closeMoment();
        states = observed.getStates();
    }
    EXPECT_EQ(Files(files.getStringFromFile(item), files.getStringFromFile(condition)),
              Files("new item", "new condition"));
    EXPECT_FALSE(std::filesystem::exists(writablePath() + FileUtils::COMMIT_RECORD));
    const std::string launch = writablePath() + "launch/";
    for (const test::CrashStates::Folder& state : states) {
        test::CrashStates::write(state, launch);
        files.setWritablePath(launch);
        files.finishInterruptedCommit();
        const Files loaded(files.getStringFromFile(launch + "Item.csv"),
                           files.getStringFromFile(launch + "Condition.csv"));
        EXPECT_TRUE(loaded == Files("old item", "old condition") || loaded == Files("new item", "new condition"))
            << loaded.first << ", " << loaded.second;
    }
}

// A record that is not one a commit writes is set aside as damaged tables are, with one line, and
// nothing it names is renamed: the temporaries go as stale ones.
TEST_F(FileUtilsTest, ADamagedCommitRecordIsSetAsideAndRenamesNothing)
{
    const pid_t ended = endedProcess();
    ASSERT_GT(ended, 0);
    FileUtils& files = FileUtils::getInstance();
    const std::string temporary = "Item.csv.tmp" + std::to_string(ended);
    const std::string record = writablePath() + FileUtils::COMMIT_RECORD;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"cut short", "kelvanor commit\n" + temporary + "\n"},
        {"no temporaries", "kelvanor commit\nend\n"},
        {"a name outside the folder", "kelvanor commit\n../" + temporary + "\nend\n"},
        {"a name that is no temporary", "kelvanor commit\nItem.csv\nend\n"},
        {"the record itself", "kelvanor commit\nkelvanor.commit.tmp" + std::to_string(ended) + "\nend\n"},
        {"the host's lock", "kelvanor commit\nkelvanor.lock.tmp" + std::to_string(ended) + "\nend\n"},
        {"another header", "kelvanor commit 2\n" + temporary + "\nend\n"},
    };
    for (const auto& [label, contents] : cases) {
        SCOPED_TRACE(label);
        std::filesystem::remove_all(writablePath());
        writeFile(writablePath() + "Item.csv", "old item");
        writeFile(writablePath() + temporary, "new item");
        writeFile(record, contents);
        Log::clear();
        files.finishInterruptedCommit();
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"FileUtils: " + record +
                                                         " is damaged (it is not a commit record); kept it as " +
                                                         record + ".damaged-1"});
        EXPECT_EQ(Log::levelOf(0), Log::Level::FAILURE);
        EXPECT_EQ(files.getStringFromFile(record + ".damaged-1"), contents);
        EXPECT_FALSE(std::filesystem::exists(record));
        files.removeStaleTemporaryFiles();
        EXPECT_EQ(files.getStringFromFile(writablePath() + "Item.csv"), "old item");
        EXPECT_FALSE(std::filesystem::exists(writablePath() + temporary));
    }
}

// Each folder a save folder's setting makes is synced in the folder that holds it, from the first that
// did not exist, and then the save folder itself.
TEST_F(FileUtilsTest, EachFolderMadeForTheSaveFolderIsSyncedInItsParent)
{
    FileUtils& files = FileUtils::getInstance();
    std::vector<std::string> synced;
    files.setFolderStepObserver([&synced](const FileUtils::FolderStep& step) {
        if (step.kind == FileUtils::FolderStep::Kind::SYNCED)
            synced.push_back(step.path);
    });
    const std::string root = writablePath().substr(0, writablePath().size() - 1);
    files.setWritablePath(root + "/a/b/c");
    EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b/c"));
    EXPECT_EQ(synced, (std::vector<std::string>{root, root + "/a", root + "/a/b", root + "/a/b/c"}));
}

// A link to a folder that does not exist, as the save folder or on the way to it, is named as the cause,
// and nothing is made through it.
TEST_F(FileUtilsTest, ASaveFolderBehindALinkToNowhereIsNamedAndNotMade)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string missing = writablePath() + "missing";
    const std::string link = writablePath() + "dangling";
    std::filesystem::create_symlink(missing, link);
    for (const std::string& folder : {link, link + "/save"}) {
        SCOPED_TRACE(folder);
        Log::clear();
        files.setWritablePath(folder);
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"FileUtils: cannot create the writable folder " + folder +
                                                         "/: " + link + " is a link to " + missing +
                                                         ", a folder that does not exist"});
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(missing)));
    }
}

// A save folder that cannot be made absolute, the empty path or a relative one while the working folder
// is gone, is logged as one that cannot be made, and the game goes on.
TEST_F(FileUtilsTest, ASaveFolderThatCannotBeMadeAbsoluteIsLogged)
{
    FileUtils& files = FileUtils::getInstance();
    const auto previous = std::filesystem::current_path();
    const std::string gone = writablePath() + "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    std::vector<std::string> logged;
    for (const char* folder : {"", "relative"}) {
        Log::clear();
        files.setWritablePath(folder);
        logged.insert(logged.end(), Log::lines().begin(), Log::lines().end());
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(logged, (std::vector<std::string>{"FileUtils: cannot create the writable folder : Invalid argument",
                                                "FileUtils: cannot create the writable folder relative/: No such "
                                                "file or directory"}));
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
