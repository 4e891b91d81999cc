/*
 * Checks what DataManager keeps in the key-value store: the defaults of a first launch, the values
 * that survive a restart, and the readings of an incomplete or damaged store. The tests work from
 * both sides, saving through DataManager and reading the raw keys, or planting raw keys and
 * reading through DataManager. A second KeyValueStore built on writablePath() shows what has
 * reached the disk, apart from what the running singleton holds. After restart() both singletons
 * are fetched anew.
 */
#include <functional>
#include <limits>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/game/support/GameTest.h"

namespace {

using DataManagerTest = game::test::GameTest;

TEST_F(DataManagerTest, FirstLaunchWritesTheDefaultsOnce)
{
    // Has to come before the first getInstance() of DataManager, since that call sets the flag and
    // writes the defaults.
    EXPECT_FALSE(eng::KeyValueStore::getInstance().getBoolForKey("initialSetting"));
    DataManager* data = DataManager::getInstance();
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_FALSE(data->isShowLineAt());

    // Both values differ from the default of 100, so defaults written again at the restart would
    // show. The 0 also proves that a stored zero is not taken for a missing volume.
    data->saveBgmVolume(30);
    data->saveSeVolume(0);
    restart();
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 30);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
}

// The first launch's keys land in one write of the store: a kill during it leaves all of them or none.
TEST_F(DataManagerTest, FirstLaunchWritesTheStoreOnce)
{
    // IN_NONBLOCK makes read() fail once the queue is empty, which ends the loop below; a blocking
    // read would hang the test there.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch must stand before DataManager is created. It counts renames into the directory, so
    // it relies on the store saving by moving a finished file into place; a write in place would
    // go uncounted.
    ASSERT_GE(::inotify_add_watch(watch, writablePath().c_str(), IN_MOVED_TO), 0);
    DataManager::getInstance();

    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            writes += event->len > 0 && std::string(event->name) == eng::KeyValueStore::FILE_NAME ? 1 : 0;
            // Events vary in length: len counts the name bytes after the fixed header. With a
            // 16-byte header and a len of 32, the next event starts 48 bytes on.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);
    EXPECT_EQ(writes, 1);

    const eng::KeyValueStore saved(writablePath());
    EXPECT_TRUE(saved.getBoolForKey("initialSetting"));
    EXPECT_EQ(saved.getIntegerForKey("se"), 100);
    EXPECT_EQ(saved.getIntegerForKey("bgm"), 100);
}

// What a first launch killed between its writes used to leave: set up, but with no volumes.
TEST_F(DataManagerTest, AStoreMarkedSetUpButWithoutVolumesPlaysAtFullVolume)
{
    eng::KeyValueStore::getInstance().setBoolForKey("initialSetting", true);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
    // A missing volume is only read as 100, not written back, unlike a value out of range, which
    // the read replaces in the store.
    EXPECT_FALSE(eng::KeyValueStore::getInstance().hasKey("bgm"));
}

TEST_F(DataManagerTest, EachValueLivesUnderItsOwnKeyAcrossARestart)
{
    struct Case {
        std::string key;
        std::function<void(DataManager*)> save;
        std::function<int(DataManager*)> read;
        int value;
    };
    const std::vector<Case> cases{
        {"touch", [](DataManager* d) { d->saveTouchCount(57); }, [](DataManager* d) { return d->getTouchCount(); }, 57},
        {"time", [](DataManager* d) { d->saveTime(3725); }, [](DataManager* d) { return d->getTime(); }, 3725},
        {"hint", [](DataManager* d) { d->saveHintCount(4); }, [](DataManager* d) { return d->getHintCount(); }, 4},
        {"line", [](DataManager* d) { d->saveLineAt(); }, [](DataManager* d) { return int(d->isShowLineAt()); }, 1},
        {"bgm", [](DataManager* d) { d->saveBgmVolume(45); }, [](DataManager* d) { return d->getBgmVolume(); }, 45},
        {"se", [](DataManager* d) { d->saveSeVolume(15); }, [](DataManager* d) { return d->getSeVolume(); }, 15},
    };
    // Everything is saved before anything is read, and the six values all differ, so two values
    // sharing a key would show: a sound volume saved under "bgm" would leave 15 there instead of
    // 45.
    for (const Case& c : cases)
        c.save(DataManager::getInstance());
    restart();
    for (const Case& c : cases) {
        EXPECT_EQ(eng::KeyValueStore::getInstance().getIntegerForKey(c.key), c.value) << c.key;
        EXPECT_EQ(c.read(DataManager::getInstance()), c.value) << c.key;
    }
}

struct RangeCase {
    std::string key;
    int stored;
    int read;  // what the game reads, and the store holds after the read
    std::function<int(DataManager*)> get;
};

// A damaged or edited store must not give a volume of -5 or a play time that counts up from -100000:
// each value reads within the range the game writes it in, as the nearest value there, with one log
// line naming the key and the value; the store then holds what was read, so a second read is quiet.
TEST_F(DataManagerTest, AStoredValueOutOfRangeReadsAsTheNearestInRangeWithOneLine)
{
    const auto bgm = [](DataManager* d) { return d->getBgmVolume(); };
    const auto se = [](DataManager* d) { return d->getSeVolume(); };
    const auto time = [](DataManager* d) { return d->getTime(); };
    const auto touch = [](DataManager* d) { return d->getTouchCount(); };
    const auto hint = [](DataManager* d) { return d->getHintCount(); };
    constexpr int MAX_INT = std::numeric_limits<int>::max();
    constexpr int MIN_INT = std::numeric_limits<int>::min();
    const std::vector<RangeCase> cases{
        {"bgm", -5, 0, bgm},
        {"bgm", 150, 100, bgm},
        {"bgm", 0, 0, bgm},
        {"bgm", 100, 100, bgm},
        {"se", MIN_INT, 0, se},
        {"se", 101, 100, se},
        {"se", 70, 70, se},
        {"time", -100000, 0, time},
        {"time", MAX_INT, 1'000'000'000, time},
        {"time", 1'000'000'000, 1'000'000'000, time},
        {"time", 3725, 3725, time},
        {"touch", -1, 0, touch},
        {"touch", MAX_INT, 1'000'000'000, touch},
        {"touch", 0, 0, touch},
        {"hint", -3, 0, hint},
        {"hint", MAX_INT, 1'000'000'000, hint},
        {"hint", 12, 12, hint},
    };
    DataManager* data = DataManager::getInstance();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.key + " " + std::to_string(c.stored));
        // Planted behind the back of a living DataManager, so the getter has to look at the store
        // on each read and not at a copy taken at creation.
        eng::KeyValueStore::getInstance().setIntegerForKey(c.key, c.stored);
        eng::Log::clear();
        EXPECT_EQ(c.get(data), c.read);
        // The log is compared only after both reads, so a correction that was not stored would
        // show as a second line. For "bgm" at 150 both reads give 100 and one line names 150.
        EXPECT_EQ(c.get(data), c.read);
        if (c.read == c.stored) {
            EXPECT_TRUE(eng::Log::lines().empty());
            continue;
        }
        const int high = c.key == "bgm" || c.key == "se" ? 100 : 1'000'000'000;
        EXPECT_EQ(eng::Log::lines(), std::vector<std::string>{"DataManager: the stored \"" + c.key + "\" of " +
                                                              std::to_string(c.stored) + " is outside 0 to " +
                                                              std::to_string(high) + "; " + std::to_string(c.read) +
                                                              " is used and stored"});
        // A new store loads the file itself, so the corrected value is proven to be on disk.
        EXPECT_EQ(eng::KeyValueStore(writablePath()).getIntegerForKey(c.key), c.read) << "kept across a restart";
    }
}

} // namespace
