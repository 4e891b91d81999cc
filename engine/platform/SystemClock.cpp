/*
 * Returns the process-wide fixed time while one is set, even 0, else the system's.
 */
#include "engine/platform/SystemClock.h"

namespace eng {
namespace {

std::optional<std::time_t> fixedTime;

} // namespace

std::time_t SystemClock::now()
{
    return fixedTime ? *fixedTime : std::time(nullptr);
}

void SystemClock::setFixedTime(std::optional<std::time_t> seconds)
{
    fixedTime = seconds;
}

} // namespace eng
