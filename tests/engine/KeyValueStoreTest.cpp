/*
 * Puts files, folders and links in the place of the store's file and checks what the store loads,
 * logs and writes back. Many checks build a second store on the same folder, because it can know a
 * value only from the disk, whereas the first would also answer from memory. The log is the other
 * witness, and some tests compare it whole, so that a surplus line fails them as well. The tests
 * that depend on permissions do their work in an unprivileged child, which reports back as text.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Unprivileged.h"

namespace eng {
namespace {

using KeyValueStoreTest = test::EngineTest;

TEST_F(KeyValueStoreTest, UnwrittenKeysReadAsDefaults)
{
    KeyValueStore& store = KeyValueStore::getInstance();
    EXPECT_FALSE(store.getBoolForKey("initialSetting"));
    EXPECT_EQ(store.getIntegerForKey("bgm"), 0);
    EXPECT_EQ(store.getIntegerForKey("bgm", 100), 100);
}

TEST_F(KeyValueStoreTest, WritesLastAcrossARestart)
{
    KeyValueStore::getInstance().setBoolForKey("initialSetting", true);
    KeyValueStore::getInstance().setIntegerForKey("time", 3725);
    KeyValueStore::getInstance().setIntegerForKey("touch", -4);
    // With the instance gone, the last check through getInstance has to build a store from the
    // file and cannot be answered by the one that took the writes.
    KeyValueStore::destroyInstance();

    KeyValueStore fresh(writablePath());
    EXPECT_TRUE(fresh.getBoolForKey("initialSetting"));
    EXPECT_EQ(fresh.getIntegerForKey("time"), 3725);
    EXPECT_EQ(fresh.getIntegerForKey("touch"), -4);
    EXPECT_EQ(KeyValueStore::getInstance().getIntegerForKey("time"), 3725);
}

// Each kind of damage: the file is kept byte for byte beside the store with one log line, the store
// starts with no keys, and the next write makes a new file.
TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsWithNoKeys)
{
    struct Case {
        std::string label;
        std::string contents;
        std::string fault;
    };
    // Each row has one fault. The garbage row gives its length of 10 because the text ends in two
    // zero bytes, and without it the string would stop at 8. The huge row is valid JSON whose
    // padding alone reaches MAX_FILE_BYTES, so only its size can be the reason for refusing it.
    const std::vector<Case> cases{
        {"empty", "", "it is not valid JSON"},
        {"truncated", R"({ "bgm": 40, "se": 7)", "it is not valid JSON"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\x00\x00", 10), "it is not valid JSON"},
        {"not an object", R"([ "bgm", 40 ])", "it is not a JSON object"},
        {"huge", R"({ "bgm": 40, "pad": ")" + std::string(KeyValueStore::MAX_FILE_BYTES, 'x') + R"(" })",
         "it holds more than 65536 bytes, more than the game ever writes"},
    };
    const std::string path = writablePath() + KeyValueStore::FILE_NAME;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The expected name ends in .damaged-1 for each row, so the file set aside by the row
        // before must be gone first.
        std::filesystem::remove_all(writablePath());
        std::filesystem::create_directories(writablePath());
        // The unnamed stream closes at the end of this statement, so the contents are on disk
        // before the store is built.
        std::ofstream(path, std::ios::binary) << c.contents;
        Log::clear();

        KeyValueStore store(writablePath());
        EXPECT_FALSE(store.hasKey("bgm"));
        ASSERT_EQ(Log::lines().size(), 1U);
        EXPECT_EQ(Log::lines().front(),
                  "KeyValueStore: " + path + " is damaged (" + c.fault + "); kept it as " + path +
                      ".damaged-1 and starting with no keys");
        store.setIntegerForKey("se", 30);
        EXPECT_EQ(KeyValueStore(writablePath()).getIntegerForKey("se"), 30);
        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(path + ".damaged-1"), c.contents);
    }
}

TEST_F(KeyValueStoreTest, AFolderInPlaceOfTheFileIsSetAside)
{
    const std::string path = writablePath() + KeyValueStore::FILE_NAME;
    std::filesystem::create_directory(path);
    KeyValueStore store(writablePath());
    EXPECT_TRUE(Log::contains("KeyValueStore: " + path + " is damaged (a folder stands in its place); kept it as " +
                              path + ".damaged-1"));
    // Moving the folder away has freed the path, so this write can create an ordinary file there.
    store.setBoolForKey("line", true);
    EXPECT_TRUE(KeyValueStore(writablePath()).getBoolForKey("line"));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged-1"));
}

// A link in the place of the file is never read through: the link itself is set aside, its target
// stays as it is, and the store starts with no keys.
TEST_F(KeyValueStoreTest, ALinkInPlaceOfTheFileIsSetAsideAndNotFollowed)
{
    const std::string path = writablePath() + KeyValueStore::FILE_NAME;
    const std::string outside = writablePath() + "outside/UserDefault.json";
    const std::string contents = R"({ "bgm": 40, "initialSetting": true })";
    std::filesystem::create_directories(writablePath() + "outside");
    std::ofstream(outside) << contents;
    // The first target exists and the second does not. A check that follows links would take the
    // dangling one for a missing file and leave the link where it is.
    for (const std::string& target : {outside, writablePath() + "outside/none.json"}) {
        SCOPED_TRACE(target);
        // Removing a link leaves its target alone, and on the first pass, when there is nothing to
        // remove, the call just returns false.
        std::filesystem::remove(path + ".damaged-1");
        std::filesystem::create_symlink(target, path);
        Log::clear();

        KeyValueStore store(writablePath());
        EXPECT_FALSE(store.hasKey("bgm"));
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"KeyValueStore: " + path + " is damaged (a link stands in its "
                                                         "place); kept it as " + path + ".damaged-1 and starting with "
                                                         "no keys"});
        EXPECT_TRUE(std::filesystem::is_symlink(path + ".damaged-1"));
        EXPECT_EQ(std::filesystem::read_symlink(path + ".damaged-1"), target);
        store.setIntegerForKey("se", 30);
        // symlink_status looks at the path itself without following it, so this proves that the
        // write made a real file and did not go through a link.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(KeyValueStore(writablePath()).getIntegerForKey("se"), 30);
        // create_symlink fails on a path that exists, so the file just written has to go before
        // the next target.
        std::filesystem::remove(path);
    }
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(outside), contents);
}

// One cause, one line: a store in a folder it cannot write reports the failure once, and again only
// after a write has succeeded. As root the child drops to an unprivileged user and owns the folder, so
// that it can give its permissions back.
TEST_F(KeyValueStoreTest, AWriteThatKeepsFailingIsReportedOnceUntilAWriteSucceeds)
{
    const std::string folder = unprivilegedFolder();
    ASSERT_FALSE(folder.empty());
    // The checks run in the child, where the log lines are. An empty text means success, and any
    // other text names the fault and is shown by the comparison at the end.
    const std::string childFault = test::runUnprivileged([&folder] {
        const std::string failure = "KeyValueStore: cannot write " + folder + KeyValueStore::FILE_NAME + ": Permission denied";
        const auto failures = [&failure] {
            return std::count(Log::lines().begin(), Log::lines().end(), failure);
        };
        // Without the write permission no entry can be created in the folder, while read and
        // execute still let the files in it be reached.
        const auto readOnly = [&folder](bool on) {
            std::filesystem::permissions(folder, on ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
                                                    : std::filesystem::perms::owner_all);
        };
        KeyValueStore store(folder);
        readOnly(true);
        store.setIntegerForKey("bgm", 90);
        store.setIntegerForKey("se", 80);
        store.setValuesForKeys({{"time", 3}, {"touch", 4}});
        // Three writes have failed by now, two single ones and one of several values, and together
        // they may leave one line.
        if (failures() != 1)
            return "a write that keeps failing is reported " + std::to_string(failures()) + " times";
        readOnly(false);
        store.setIntegerForKey("time", 5);
        // The value 90 for bgm was set while the folder was read-only, and the only write to
        // succeed since then was for time. Finding it on disk shows that a write carries all the
        // values held, not just the one that changed.
        if (failures() != 1 || KeyValueStore(folder).getIntegerForKey("bgm") != 90)
            return std::string("the write after the folder could be written again failed");
        readOnly(true);
        store.setIntegerForKey("time", 6);
        store.setIntegerForKey("time", 7);
        // The count runs over the whole test: one line from the first run of failures and one from
        // the second, hence 2 here and the 1 taken off in the message.
        if (failures() != 2)
            return "after a success, a new failure is reported " + std::to_string(failures() - 1) + " times";
        // A failed write does not undo the change in memory.
        if (store.getIntegerForKey("time") != 7)
            return std::string("the store lost what it holds");
        readOnly(false);
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
}

// Inside a moment the store's writes land as it closes, in one write, and a failure is logged by the
// store and kept among the failed writes; a store gone before the moment closes is still written.
TEST_F(KeyValueStoreTest, WritesInAMomentLandAsItClosesAndAFailureIsStillReported)
{
    FileUtils& files = FileUtils::getInstance();
    const std::string path = writablePath() + KeyValueStore::FILE_NAME;
    KeyValueStore store(writablePath());
    // The counter keeps running, so the test compares against its value before the moment and
    // expects the two changes below to add 1.
    const long written = files.getWriteCounts().filesWritten;
    files.openMoment();
    store.setIntegerForKey("time", 3);
    store.setIntegerForKey("touch", 4);
    EXPECT_FALSE(std::filesystem::exists(path));
    files.closeMoment();
    EXPECT_EQ(files.getWriteCounts().filesWritten, written + 1);
    EXPECT_EQ(KeyValueStore(writablePath()).getIntegerForKey("touch"), 4);

    // The store's file is first written under this temporary name, which holds the process id. A
    // folder already in that place makes the write fail with "File exists", without touching
    // permissions.
    const std::string blocker = path + ".tmp" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);
    files.openMoment();
    store.setIntegerForKey("time", 5);
    files.closeMoment();
    EXPECT_TRUE(Log::contains("KeyValueStore: cannot write " + path + ": File exists"));
    // The failure is listed under the path of the store's file, not under the temporary name that
    // was blocked.
    EXPECT_EQ(files.getFailedWrites().count(path), 1U);
    std::filesystem::remove(blocker);

    files.openMoment();
    // This store is destroyed at the end of the statement, before the moment closes, so the
    // pending write must not depend on the object that asked for it.
    KeyValueStore(writablePath()).setIntegerForKey("time", 6);
    files.closeMoment();
    EXPECT_EQ(KeyValueStore(writablePath()).getIntegerForKey("time"), 6);
}

// As root the child drops to an unprivileged user, so that the permissions hold for it too.
TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsReportedAsSuchAndNeverWrittenOver)
{
    const std::string folder = unprivilegedFolder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + KeyValueStore::FILE_NAME;
    const std::string contents = R"({ "bgm": 40, "initialSetting": true })";
    std::ofstream(path) << contents;
    // Not even the owner may read the file now. Root would still get through, which is why the
    // store is opened in the child.
    std::filesystem::permissions(path, std::filesystem::perms::none);

    const std::string childFault = test::runUnprivileged([&folder, &path] {
        std::error_code error;
        // This needs access to the folders on the way but not to the file itself, so it tells a
        // path that cannot be reached from a file that cannot be read.
        if (!std::filesystem::exists(path, error))
            return "the store cannot be reached: " + error.message();
        KeyValueStore store(folder);
        store.setIntegerForKey("bgm", 90);
        store.setValuesForKeys({{"initialSetting", true}, {"se", 100}});
        if (store.getIntegerForKey("bgm") != 90)
            return std::string("the value set is not read back");
        // The whole log is compared: both writes above are held back without a line of their own,
        // and only the failed read is reported.
        if (Log::lines() != std::vector<std::string>{"KeyValueStore: cannot read " + path +
                                                     " (Permission denied); starting with no keys and writing "
                                                     "nothing over it"})
            return "the log holds " + std::to_string(Log::lines().size()) + " lines, not the cause alone";
        return std::string{};
    });
    EXPECT_EQ(childFault, "");
    // Reading is allowed again so that the parent can compare the contents, which must be neither
    // overwritten nor set aside as damaged.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(FileUtils::getInstance().getStringFromFile(path), contents);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-1"));
}

TEST_F(KeyValueStoreTest, SeveralValuesLandInOneWrite)
{
    KeyValueStore& store = KeyValueStore::getInstance();
    // The key se is given twice and the later value wins, so 70 is read back and not 100.
    store.setValuesForKeys({{"initialSetting", true}, {"se", 100}, {"bgm", 100}, {"se", 70}});
    const KeyValueStore fresh(writablePath());
    EXPECT_TRUE(fresh.getBoolForKey("initialSetting"));
    EXPECT_EQ(fresh.getIntegerForKey("se"), 70);
    EXPECT_EQ(fresh.getIntegerForKey("bgm"), 100);
}

TEST_F(KeyValueStoreTest, ValuesThatAreNotABooleanOrAnIntAreLoggedAndSkipped)
{
    // 99999999999 is beyond the largest 32-bit int, 2147483647; 1.5 is not whole; and "3" is text,
    // which is not converted. A bad value costs only its own key, so bgm and line still load.
    std::ofstream(writablePath() + KeyValueStore::FILE_NAME)
        << R"({ "time": 99999999999, "touch": 1.5, "hint": "3", "bgm": 40, "line": true })";
    KeyValueStore store(writablePath());
    EXPECT_FALSE(store.hasKey("time"));
    EXPECT_FALSE(store.hasKey("touch"));
    EXPECT_FALSE(store.hasKey("hint"));
    EXPECT_EQ(store.getIntegerForKey("bgm"), 40);
    EXPECT_TRUE(store.getBoolForKey("line"));
    EXPECT_TRUE(Log::contains("key \"time\" is neither a boolean nor an int; ignored"));
    EXPECT_TRUE(Log::contains("key \"hint\" is neither a boolean nor an int; ignored"));
}

// A key is the file's text: the line escapes it and cuts it short, so that a damaged store can neither
// drive the terminal nor fill the log.
TEST_F(KeyValueStoreTest, AKeyInALogLineIsEscapedAndCut)
{
    // Long enough to be cut in the log, yet below the limit of 65536 bytes for the file, which
    // would otherwise be set aside before any key was looked at.
    const std::string longKey(60000, 'k');
    std::ofstream(writablePath() + KeyValueStore::FILE_NAME)
        << R"({ "\u001b]0;owned\u0007\u001b[2J": "x", ")" << longKey << R"(": 1.5, "bgm": 40 })";
    KeyValueStore store(writablePath());
    EXPECT_EQ(store.getIntegerForKey("bgm"), 40);
    const std::string prefix = "KeyValueStore: " + writablePath() + KeyValueStore::FILE_NAME + ": key ";
    // The expected text is raw too, so \x1b stands for four visible characters and not for the
    // control byte. The long key shows its first QUOTED_BYTES bytes, then dots and its full length
    // of 60000.
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{
                                prefix + R"("\x1b]0;owned\x07\x1b[2J" is neither a boolean nor an int; ignored)",
                                prefix + '"' + std::string(QUOTED_BYTES, 'k') +
                                    R"(..." (60000 bytes) is neither a boolean nor an int; ignored)",
                            }));
}

} // namespace
} // namespace eng
