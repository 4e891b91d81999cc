#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The engine's log: every line is kept in memory with its level so that tests and the host can read
// it, and is echoed to standard error when echo is on.
class Log {
public:
    // INFO: routine work (a folder added, a count, the file a table came from, a picture that is not
    // shipped), which a host may sum up. FAILURE: a line that says something failed or was refused (a
    // damaged file, a write that did not happen, a missing node or row), which a host shows in full.
    enum class Level { INFO, FAILURE };

    static void write(const std::string& line, Level level = Level::FAILURE);
    static const std::vector<std::string>& lines();
    // The level of lines()[index]; INFO past the end.
    static Level levelOf(size_t index);
    static void clear();
    static bool contains(const std::string& text);  // any line containing text
    static void setEcho(bool echo);
};

// printf-style line into the log at the FAILURE level: the engine's and the game's diagnostics, each
// naming what went wrong.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style line into the log at the INFO level, for routine work.
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

// How much of an outside text a log line quotes before it cuts the rest.
constexpr size_t QUOTED_BYTES = 64;

// Text from outside the program (a saved file's cells, a store's keys, a layout's names) made safe to
// print: line breaks and tabs as \n, \r and \t, other control characters and bytes that are not UTF-8
// as \xNN, C1 controls as \u00NN; valid UTF-8 text stays as it is.
std::string escape(std::string_view text);
// The same in double quotes, with quotes and backslashes escaped too, for a log line: a text longer
// than maxBytes keeps its first maxBytes (never half a character) and gives its length:
// "abc..." (1048576 bytes). std::string::npos never cuts.
std::string quote(std::string_view text, size_t maxBytes = QUOTED_BYTES);
// How many of text's first bytes, at most maxBytes, a cut keeps so as not to split a UTF-8 character.
size_t cutLength(std::string_view text, size_t maxBytes);

// Android log priorities used by the start hook.
enum class AndroidLogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// An Android log line: kept in the same log as "<tag>: <text>", at the FAILURE level from Warn up, and
// recorded with its priority.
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
