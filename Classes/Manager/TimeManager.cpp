/*
 * Turns seconds into text: calendar times go through localtime_r and strftime, durations through
 * plain division. The singleton's init already uses the formatter to log the release date.
 * Calendar results pass through one member buffer, but callers get their own string, so a later
 * call does not change an earlier result.
 */
#include "Manager/TimeManager.h"

#include <ctime>

#include "Common/Common.h"
#include "engine/base/Log.h"
#include "engine/platform/SystemClock.h"

namespace {

// The game's release: 2018-09-13 06:00 in Japan.
constexpr long RELEASE_TIME = 1536786000;

// Pads a single digit with a zero: 5 gives "05", while 12 stays "12".
std::string twoDigits(long value)
{
    const std::string text = Vantor::Common::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

} // namespace

TimeManager* TimeManager::timeManager = nullptr;

TimeManager* TimeManager::getInstance()
{
    if (timeManager == nullptr)
        timeManager = create();
    return timeManager;
}

void TimeManager::destroyInstance()
{
    if (timeManager != nullptr)
        timeManager->release();
    timeManager = nullptr;
}

TimeManager* TimeManager::create()
{
    auto* manager = new TimeManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool TimeManager::init()
{
    if (!Node::init())
        return false;
    eng::logInfo("現在 %ld", static_cast<long>(eng::SystemClock::now()));
    eng::logInfo("\nリリース日 %s\n", toString(RELEASE_TIME).c_str());
    return true;
}

int TimeManager::getCurrentTimeForInteger()
{
    return static_cast<int>(eng::SystemClock::now());
}

std::string TimeManager::toString(long seconds, const std::string& format)
{
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    // strftime returns 0 when the result does not fit and leaves the buffer's content unspecified,
    // so the terminator is written here to give an empty text.
    if (std::strftime(buffer, sizeof buffer, format.c_str(), &local) == 0)
        buffer[0] = '\0';
    return buffer;
}

std::string TimeManager::toString(long seconds)
{
    return toString(seconds, formatList::DEFALUT);
}

std::string TimeManager::toTime(long seconds) const
{
    // For 3725 seconds: 3725 / 3600 = 1 hour, the remaining 125 give 125 / 60 = 2 minutes, and 5
    // seconds are left, so the text is "1:02:05".
    const long hours = seconds / 3600;
    const long minutes = (seconds % 3600) / 60;
    const long rest = (seconds % 3600) % 60;
    return Vantor::Common::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
}
