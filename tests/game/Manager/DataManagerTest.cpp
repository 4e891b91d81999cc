#include <functional>
#include <string>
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

TEST_F(DataManagerTest, AStoreMarkedSetUpButWithoutVolumesReadsZero)
{
    eng::KeyValueStore::getInstance().setBoolForKey("initialSetting", true);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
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
