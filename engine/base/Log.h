#pragma once

#include <string>
#include <vector>

namespace eng {

// The engine's log: every line is kept in memory so that tests and the host can read it, and is echoed
// to standard error when echo is on.
class Log {
public:
    static void write(const std::string& line);
    static const std::vector<std::string>& lines();
    static void clear();
    static bool contains(const std::string& text);  // any line containing text
    static void setEcho(bool echo);
};

// printf-style line into the log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Android log priorities used by the start hook.
enum class AndroidLogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// An Android log line: kept in the same log as "<tag>: <text>" and recorded with its priority.
void androidLog(AndroidLogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

struct AndroidLogLine {
    AndroidLogPriority priority;
    std::string tag;
    std::string text;
};
const std::vector<AndroidLogLine>& androidLogLines();

// Logs "Assert failed: <message>" and "<file> function:<function> line:<line>", then goes on.
void assertFailed(const char* message, const char* file, const char* function, int line);

} // namespace eng

#define ENG_ASSERT(condition, message)                                           \
    do {                                                                         \
        if (!(condition))                                                        \
            ::eng::assertFailed((message), __FILE__, __func__, __LINE__);        \
    } while (false)
