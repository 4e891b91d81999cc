#include <functional>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/DataManager.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/game/support/GameTest.h"

namespace {

using DataManagerTest = game::test::GameTest;

TEST_F(DataManagerTest, FirstLaunchWritesTheDefaultsOnce)
{
    EXPECT_FALSE(eng::KeyValueStore::getInstance().getBoolForKey("initialSetting"));
    DataManager* data = DataManager::getInstance();
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_FALSE(data->isShowLineAt());

    data->saveBgmVolume(30);
    data->saveSeVolume(0);
    restart();
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 30);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
}

// The first launch's keys land in one write of the store: a kill during it leaves all of them or none.
TEST_F(DataManagerTest, FirstLaunchWritesTheStoreOnce)
{
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, writablePath().c_str(), IN_MOVED_TO), 0);
    DataManager::getInstance();

    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            writes += event->len > 0 && std::string(event->name) == eng::KeyValueStore::FILE_NAME ? 1 : 0;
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
    for (const Case& c : cases)
        c.save(DataManager::getInstance());
    restart();
    for (const Case& c : cases) {
        EXPECT_EQ(eng::KeyValueStore::getInstance().getIntegerForKey(c.key), c.value) << c.key;
        EXPECT_EQ(c.read(DataManager::getInstance()), c.value) << c.key;
    }
}

} // namespace
