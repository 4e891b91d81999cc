/*
 * Formats printf-style messages, stores them with their levels in one shared state, and turns
 * outside text into printable form. log(), logInfo() and androidLog() format their arguments and
 * pass the result to Log::write(), which also echoes it when asked. Separately, escape() and
 * quote() walk text one UTF-8 character at a time, using characterLength() to tell valid
 * characters from stray bytes. Callers apply them before logging, since write() stores a line as
 * it comes.
 */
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

// The state is built on the first call, so a line logged while other static objects are being
// constructed still finds it ready.
LogState& state()
{
    static LogState logState;
    return logState;
}

std::string format(const char* format, va_list args)
{
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // pass that writes.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length is a formatting error; it gives an empty string, just as an empty result
    // does.
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is for the terminating null, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

unsigned char byteAt(std::string_view text, size_t index)
{
    return static_cast<unsigned char>(text[index]);
}

// The length of the well-formed UTF-8 character at text[at], or 0 when the bytes there are not one: a
// stray continuation byte, a cut sequence, an overlong form, a surrogate or a code point past U+10FFFF.
size_t characterLength(std::string_view text, size_t at)
{
    // The caller must pass at below text.size(), as this read is not checked.
    const unsigned char lead = byteAt(text, at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80;   // the range of the second byte, narrowed for the leads that need it
    unsigned char high = 0xBF;
    // Leads C0 and C1 could only begin overlong forms, so they fall through to 0. The narrowed
    // second byte does the rest: E0 80 is overlong, ED A0 starts a surrogate, and F4 90 lies past
    // the last code point.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // The length test comes first, so the byte reads after it stay inside the text.
    if (at + length > text.size() || byteAt(text, at + 1) < low || byteAt(text, at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((byteAt(text, at + i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

void appendHex(std::string& out, const char* prefix, unsigned char value)
{
    // Two hex digits and the terminating null.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", value);
    out += prefix;
    out += digits;
}

// One byte that is a whole character: escaped when it could act on a terminal or break the line.
void appendByte(std::string& out, char c, bool inQuotes)
{
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '"':
    case '\\':
        if (inQuotes)
            out += '\\';
        out += c;
        return;
    default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            appendHex(out, "\\x", static_cast<unsigned char>(c));
        else
            out += c;
    }
}

std::string escapeText(std::string_view text, bool inQuotes)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = characterLength(text, i);
        if (length == 0) {
            // Only one byte is consumed, so a valid character right after a bad byte is still
            // recognised.
            appendHex(out, "\\x", byteAt(text, i));
            ++i;
            continue;
        }
        if (length == 1)
            appendByte(out, text[i], inQuotes);
        else if (byteAt(text, i) == 0xC2 && byteAt(text, i + 1) < 0xA0)
            appendHex(out, "\\u00", byteAt(text, i + 1));  // U+0080 to U+009F, the C1 controls
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

std::string escape(std::string_view text)
{
    return escapeText(text, false);
}

std::string quote(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return '"' + escapeText(text, true) + '"';
    // The limit counts bytes before escaping, so the quoted part can come out longer than
    // maxBytes.
    return '"' + escapeText(text.substr(0, cutLength(text, maxBytes)), true) + "...\" (" +
           std::to_string(text.size()) + " bytes)";
}

size_t cutLength(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    // cut indexes the first byte left out. For the bytes 61 62 C3 A9 and a limit of 3, that byte
    // is A9, a continuation, so the cut moves back to 2 and drops the whole character.
    size_t cut = maxBytes;
    // Back to the start of the character that the cut would split; a character has at most 4 bytes.
    for (int back = 0; back < 3 && cut > 0 && (byteAt(text, cut) & 0xC0) == 0x80; ++back)
        --cut;
    return cut;
}

void Log::write(const std::string& line, Level level)
{
    // Both lists grow together here and are emptied together in clear(), which keeps levelOf(i)
    // matched to lines()[i].
    state().lines.push_back(line);
    state().levels.push_back(level);
    if (state().echo)
        std::cerr << line << '\n';
}

const std::vector<std::string>& Log::lines()
{
    // This is the live list, not a copy: a later write may reallocate it and invalidate references
    // to its lines.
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
    // The tag and text are kept apart here, while the shared log gets them joined into one line.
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
    // The message is passed as an argument, not as the format, so a percent sign in it prints
    // literally.
    log("Assert failed: %s", message);
    log("%s function:%s line:%d", file, function, line);
}

} // namespace eng
