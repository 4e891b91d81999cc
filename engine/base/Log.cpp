#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>

namespace eng {
namespace {

struct LogState {
    std::vector<std::string> lines;
    std::vector<Log::Level> levels;  // one per line
    std::vector<AndroidLogLine> androidLines;
    bool echo = false;
};

LogState& state()
{
    static LogState logState;
    return logState;
}

std::string format(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

} // namespace

void Log::write(const std::string& line, Level level)
{
    state().lines.push_back(line);
    state().levels.push_back(level);
    if (state().echo)
        std::cerr << line << '\n';
}

const std::vector<std::string>& Log::lines()
{
    return state().lines;
}

Log::Level Log::levelOf(size_t index)
{
    return index < state().levels.size() ? state().levels[index] : Level::INFO;
}

void Log::clear()
{
    state().lines.clear();
    state().levels.clear();
    state().androidLines.clear();
}

bool Log::contains(const std::string& text)
{
    for (const std::string& line : state().lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

void Log::setEcho(bool echo)
{
    state().echo = echo;
}

void log(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Log::write(format(fmt, args), Log::Level::FAILURE);
    va_end(args);
}

void logInfo(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Log::write(format(fmt, args), Log::Level::INFO);
    va_end(args);
}

void androidLog(AndroidLogPriority priority, const char* tag, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    state().androidLines.push_back({priority, tag, text});
    Log::write(std::string(tag) + ": " + text,
               priority >= AndroidLogPriority::Warn ? Log::Level::FAILURE : Log::Level::INFO);
}

const std::vector<AndroidLogLine>& androidLogLines()
{
    return state().androidLines;
}

void assertFailed(const char* message, const char* file, const char* function, int line)
{
    log("Assert failed: %s", message);
    log("%s function:%s line:%d", file, function, line);
}

} // namespace eng
