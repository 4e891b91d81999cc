#pragma once

#include <ctime>
#include <optional>

namespace eng {

// The calendar clock the game reads: the system's time unless a test or the host fixes it.
class SystemClock {
public:
    // Seconds since 1970-01-01 UTC.
    static std::time_t now();
    // Fixes now() at seconds; nullopt gives the system's time back.
    static void setFixedTime(std::optional<std::time_t> seconds);
};

} // namespace eng
