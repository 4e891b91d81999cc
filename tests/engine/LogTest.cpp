#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

using LogTest = test::EngineTest;

// Hosts sum up the routine lines and show the failures, so each way of writing has its level.
TEST_F(LogTest, EachLineKeepsTheLevelItWasWrittenAt)
{
    log("KeyValueStore: %s is damaged", "store.json");
    logInfo("%d", 7);
    androidLog(AndroidLogPriority::Debug, "main", "started");
    androidLog(AndroidLogPriority::Warn, "main", "low memory");
    ENG_ASSERT(false, "row is missing");

    const struct {
        const char* line;
        Log::Level level;
    } expected[] = {
        {"KeyValueStore: store.json is damaged", Log::Level::FAILURE},
        {"7", Log::Level::INFO},
        {"main: started", Log::Level::INFO},
        {"main: low memory", Log::Level::FAILURE},
        {"Assert failed: row is missing", Log::Level::FAILURE},
    };
    ASSERT_EQ(Log::lines().size(), std::size(expected) + 1) << "an assertion adds its source location";
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(Log::lines()[i], expected[i].line);
        EXPECT_EQ(Log::levelOf(i), expected[i].level);
    }
    EXPECT_EQ(Log::levelOf(std::size(expected)), Log::Level::FAILURE) << "the location belongs to the failure";
    EXPECT_EQ(Log::levelOf(100), Log::Level::INFO);
    Log::clear();
    EXPECT_EQ(Log::levelOf(0), Log::Level::INFO);
}

} // namespace
} // namespace eng
