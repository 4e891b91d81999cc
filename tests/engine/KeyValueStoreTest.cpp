#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/EngineTest.h"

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
    KeyValueStore::destroyInstance();

    KeyValueStore fresh(writablePath());
    EXPECT_TRUE(fresh.getBoolForKey("initialSetting"));
    EXPECT_EQ(fresh.getIntegerForKey("time"), 3725);
    EXPECT_EQ(fresh.getIntegerForKey("touch"), -4);
    EXPECT_EQ(KeyValueStore::getInstance().getIntegerForKey("time"), 3725);
}

TEST_F(KeyValueStoreTest, DamagedFileIsLoggedAndReadAsEmpty)
{
    std::ofstream(writablePath() + KeyValueStore::FILE_NAME) << "{ not json";
    KeyValueStore store(writablePath());
    EXPECT_EQ(store.getIntegerForKey("bgm"), 0);
    EXPECT_TRUE(Log::contains("UserDefault.json is damaged"));
    store.setIntegerForKey("bgm", 40);
    EXPECT_EQ(KeyValueStore(writablePath()).getIntegerForKey("bgm"), 40);
}

TEST_F(KeyValueStoreTest, ValuesThatAreNotABooleanOrAnIntAreLoggedAndSkipped)
{
    std::ofstream(writablePath() + KeyValueStore::FILE_NAME)
        << R"({ "time": 99999999999, "touch": 1.5, "hint": "3", "bgm": 40, "line": true })";
    KeyValueStore store(writablePath());
    EXPECT_FALSE(store.hasKey("time"));
    EXPECT_FALSE(store.hasKey("touch"));
    EXPECT_FALSE(store.hasKey("hint"));
    EXPECT_EQ(store.getIntegerForKey("bgm"), 40);
    EXPECT_TRUE(store.getBoolForKey("line"));
    EXPECT_TRUE(Log::contains("key time is neither a boolean nor an int; ignored"));
    EXPECT_TRUE(Log::contains("key hint is neither a boolean nor an int; ignored"));
}

} // namespace
} // namespace eng
