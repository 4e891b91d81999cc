#pragma once

#include <string>

#include "engine/scene/Node.h"

// Formats times: a calendar time in local time through strftime, and a duration as hours, minutes and
// seconds. A singleton made on first use; never placed in a scene.
class TimeManager : public eng::Node {
public:
    struct formatList {
        static constexpr char DEFALUT[] = "%Y/%m/%d %H:%M:%S";
        static constexpr char DATETIME[] = "%H:%M";
        static constexpr char DATETIMECELL[] = "%m/%d(%w)";
        static constexpr char TALKLISTCELL[] = "%m月%d日 %H:%M:%S";
    };

    static TimeManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    // Logs the current time and the release date.
    bool init() override;

    // Seconds since 1970-01-01 UTC.
    static int getCurrentTimeForInteger();
    // The local time of seconds since 1970 through strftime; the empty text when the result does not
    // fit in 255 bytes.
    std::string toString(long seconds, const std::string& format);
    std::string toString(long seconds);
    // "h:mm:ss" of a duration in seconds; hours are not padded ("100:00:00").
    std::string toTime(long seconds) const;

private:
    static TimeManager* create();

    static TimeManager* timeManager;
    char buffer[256] = {};
};
