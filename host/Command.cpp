#include "host/Command.h"

#include "host/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace host {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string withoutComment(const std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isSpace(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

std::string trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word)
        result.push_back(word);
    return result;
}

// The whole word as a decimal number within the range of a float (a point's coordinate), or nothing.
std::optional<double> number(const std::string& word)
{
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || !(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return value;
}

Command invalid(Command command, const std::string& reason)
{
    command.kind = Command::Kind::INVALID;
    command.error = reason;
    return command;
}

// The two words X Y of a point command.
Command withPoint(Command command, Command::Kind kind, const std::vector<std::string>& args, const std::string& usage)
{
    const std::optional<double> x = args.size() == 2 ? number(args[0]) : std::nullopt;
    const std::optional<double> y = args.size() == 2 ? number(args[1]) : std::nullopt;
    if (!x || !y)
        return invalid(std::move(command), "expected " + usage);
    command.kind = kind;
    command.point = {static_cast<float>(*x), static_cast<float>(*y)};
    return command;
}

Command tap(Command command, const std::vector<std::string>& args)
{
    if (args.size() == 2)
        return withPoint(std::move(command), Command::Kind::TAP_POINT, args, "tap NAME, tap A/B/C or tap X Y");
    if (args.size() != 1)
        return invalid(std::move(command), "expected tap NAME, tap A/B/C or tap X Y");
    const std::string& path = args[0];
    if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
        return invalid(std::move(command), "a path is names joined by '/', as frame/Yes");
    command.kind = Command::Kind::TAP_WIDGET;
    command.path = path;
    return command;
}

Command wait(Command command, const std::vector<std::string>& args)
{
    const std::optional<double> seconds = args.size() == 1 ? number(args[0]) : std::nullopt;
    if (!seconds || *seconds < 0.0)
        return invalid(std::move(command), "expected wait S, S a number of seconds from 0");
    if (*seconds > Command::MAX_WAIT_SECONDS)
        return invalid(std::move(command), "wait: at most " + TextFormat::number(Command::MAX_WAIT_SECONDS) + " seconds at a time");
    command.kind = Command::Kind::WAIT;
    command.seconds = *seconds;
    return command;
}

Command typeText(Command command)
{
    std::string typed = trimmed(command.text.substr(std::string("type").size()));
    if (typed.empty())
        return invalid(std::move(command), "expected type TEXT");
    command.kind = Command::Kind::TYPE;
    command.typed = std::move(typed);
    return command;
}

// look, log, background, foreground, return and quit take nothing.
Command bare(Command command, Command::Kind kind, const std::vector<std::string>& args, const std::string& word)
{
    if (!args.empty())
        return invalid(std::move(command), word + " takes no arguments");
    command.kind = kind;
    return command;
}

} // namespace

Command Command::parse(const std::string& line)
{
    Command command;
    command.text = trimmed(withoutComment(line));
    std::vector<std::string> args = words(command.text);
    if (args.empty())
        return command;
    const std::string word = args.front();
    args.erase(args.begin());
    if (word == "tap")
        return tap(std::move(command), args);
    if (word == "press")
        return withPoint(std::move(command), Kind::PRESS, args, "press X Y");
    if (word == "move")
        return withPoint(std::move(command), Kind::MOVE, args, "move X Y");
    if (word == "release")
        return withPoint(std::move(command), Kind::RELEASE, args, "release X Y");
    if (word == "wait")
        return wait(std::move(command), args);
    if (word == "type")
        return typeText(std::move(command));
    if (word == "look")
        return bare(std::move(command), Kind::LOOK, args, word);
    if (word == "log")
        return bare(std::move(command), Kind::LOG, args, word);
    if (word == "background")
        return bare(std::move(command), Kind::BACKGROUND, args, word);
    if (word == "foreground")
        return bare(std::move(command), Kind::FOREGROUND, args, word);
    if (word == "return")
        return bare(std::move(command), Kind::RETURN, args, word);
    if (word == "quit")
        return bare(std::move(command), Kind::QUIT, args, word);
    return invalid(std::move(command), "unknown command \"" + word +
                                           "\"; the commands are tap, press, move, release, wait, look, log, "
                                           "background, foreground, type, return and quit");
}

} // namespace host
