/*
 * Checks how the time manager writes durations and calendar times, and what it logs when it is
 * created. The fixture switches the process to UTC and restores the old zone afterwards, since the
 * zone is shared by the whole process.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/platform/SystemClock.h"
#include "tests/game/support/GameTest.h"

namespace {

// Runs in UTC so that local times are the same on every machine.
class TimeManagerTest : public game::test::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        const char* zone = std::getenv("TZ");
        // The text is copied because setenv may invalidate the pointer from getenv. An empty
        // optional means the variable was unset, which differs from set but empty.
        savedZone_ = zone == nullptr ? std::nullopt : std::optional<std::string>(zone);
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (savedZone_)
            ::setenv("TZ", savedZone_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        GameTest::TearDown();
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(TimeManagerTest, DurationsReadHoursMinutesSeconds)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours are not padded and do not roll over into days: 360000 /
    // 3600 gives 100.
    const std::vector<std::pair<long, std::string>> cases{
        {0, "0:00:00"},        {59, "0:00:59"},       {60, "0:01:00"},          {3599, "0:59:59"},
        {3725, "1:02:05"},     {36000, "10:00:00"},   {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeManager::getInstance()->toTime(seconds), text) << seconds;
}

TEST_F(TimeManagerTest, CalendarTimesGoThroughStrftime)
{
    TimeManager* time = TimeManager::getInstance();
    EXPECT_EQ(time->toString(0, "%Y"), "1970");
    EXPECT_EQ(time->toString(1536786000), "2018/09/12 21:00:00");
    // The 3 is the weekday counted from Sunday as 0, a Wednesday.
    EXPECT_EQ(time->toString(1536786000, TimeManager::formatList::DATETIMECELL), "09/12(3)");
    EXPECT_EQ(time->toString(1536786000, TimeManager::formatList::TALKLISTCELL), "09月12日 21:00:00");
    EXPECT_EQ(time->toString(0, std::string(300, 'x')), "");
}

TEST_F(TimeManagerTest, CreationLogsNowAndTheReleaseDate)
{
    // The clock is fixed before the instance is asked for, because creation logs the current time.
    eng::SystemClock::setFixedTime(1700000000);
    TimeManager::getInstance();
    EXPECT_EQ(TimeManager::getCurrentTimeForInteger(), 1700000000);
    const std::vector<std::string>& log = eng::Log::lines();
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[log.size() - 2], "現在 1700000000");
    EXPECT_EQ(log.back(), "\nリリース日 2018/09/12 21:00:00\n");
}

} // namespace
