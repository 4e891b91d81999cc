/*
 * Turns one typed line into a Command. parse() strips the comment and the outer space, takes the
 * first word as the command and hands the rest to a small function for its kind, which fills in
 * the fields or returns through invalid() with a reason. USAGES feeds the help, the list of words
 * and the spelling suggestions, but parse() dispatches through its own chain of comparisons, so a
 * new command has to be added in both places.
 */
#include "host/Command.h"

#include "host/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace host {
namespace {

// One entry of the help. The form must begin with the command's word followed by a space or
// nothing, since nameOf cuts it there.
struct Usage {
    const char* form;
    const char* what;
};

// In the order help lists them.
constexpr Usage USAGES[] = {
    {"tap NAME", "taps the widget of that name that a tap reaches now: a press at its centre, the release a frame later"},
    {"tap A/B/C", "the same, naming the widget by the end of its path where a name alone is ambiguous"},
    {"tap X Y", "taps a point of the 640 x 1136 canvas, y up"},
    {"press X Y", "puts the finger down at a point (one frame)"},
    {"move X Y", "moves the finger that is down (one frame)"},
    {"release X Y", "lifts the finger at a point (one frame)"},
    {"wait S", "runs S seconds of the game (a decimal number, at most 3600), rounded to the nearest whole frame of "
               "1/60 s: less than 1/120 s runs none"},
    {"look", "prints the screen again"},
    {"log", "prints every log line of the last command that ran the game"},
    {"background", "sends the app to the background: nothing runs until foreground"},
    {"foreground", "brings the app back from the background"},
    {"type TEXT", "types into the edit box being edited"},
    {"return", "presses the keyboard's return key: the edit box takes its text and the keyboard closes"},
    {"help", "lists these commands"},
    {"quit", "ends the game"},
};

// The command's word: "tap" of "tap X Y".
std::string nameOf(const Usage& usage)
{
    const std::string form = usage.form;
    // A form without a space, such as "look", makes find return npos, and the whole form is the
    // word.
    return form.substr(0, form.find(' '));
}

// The words of the commands, each once: "tap, press, ..., help and quit".
std::string commandWords()
{
    std::vector<std::string> names;
    for (const Usage& usage : USAGES) {
        const std::string name = nameOf(usage);
        // Only neighbours are compared, so the forms of one command must stay together in USAGES,
        // as the three of tap do.
        if (names.empty() || names.back() != name)
            names.push_back(name);
    }
    return TextFormat::joined(names);
}

// The number of single-letter insertions, deletions and substitutions that turn a into b.
size_t editDistance(const std::string& a, const std::string& b)
{
    // A single row of the edit table is enough: row[j] is the distance from the letters of a taken
    // so far to the first j letters of b. It starts as j insertions from nothing.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs this value of the
            // previous row as its diagonal. Two swapped letters cost 2: "tpa" is 2 away from
            // "tap".
            const size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The command a slip of at most two letters away from word most likely meant, or empty.
std::string likelyMeant(const std::string& word)
{
    constexpr size_t MAX_SLIP = 2;
    std::string best;
    size_t bestDistance = MAX_SLIP + 1;
    for (const Usage& usage : USAGES) {
        const std::string name = nameOf(usage);
        const size_t distance = editDistance(word, name);
        // On a tie the earlier entry stays: "lok" is 1 away from both look and log, and look is
        // suggested. The length test would keep a name of one or two letters from matching a word
        // that shares no letter with it.
        if (distance < bestDistance && distance < name.size()) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string withoutComment(const std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        // Inside a word the sign is ordinary text: "type a#b" types a#b, while "type a #b" types
        // a.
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
    // from_chars does not depend on the locale and skips no leading space or plus sign. It may
    // stop early, as after the 12 of "12px", hence the test of stop below.
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The negated comparison refuses NaN as well as infinity, both of which from_chars can read
    // from words. The float limit lets withPoint narrow the value without overflow.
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
    // The count is checked before any word is read, so a wrong number of words and a bad number
    // end in the same message.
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
    // Two words always mean a point, so a widget name containing a space cannot be given: "tap foo
    // bar" is refused.
    if (args.size() == 2)
        return withPoint(std::move(command), Command::Kind::TAP_POINT, args, "tap NAME, tap A/B/C or tap X Y");
    if (args.size() != 1)
        return invalid(std::move(command), "expected tap NAME, tap A/B/C or tap X Y");
    const std::string& path = args[0];
    // Refuses paths with an empty name in them, such as "/Yes", "frame/" or "a//b". front() and
    // back() are valid because words() yields no empty word.
    if (path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
        return invalid(std::move(command), "a path is names joined by '/', as frame/Yes");
    command.kind = Command::Kind::TAP_WIDGET;
    command.path = path;
    return command;
}

Command wait(Command command, const std::vector<std::string>& args)
{
    const std::optional<double> seconds = args.size() == 1 ? number(args[0]) : std::nullopt;
    // Zero is accepted. number() has already turned NaN away, so this comparison and the next one
    // are reliable.
    if (!seconds || *seconds < 0.0)
        return invalid(std::move(command), "expected wait S, S a number of seconds from 0");
    // Has its own message, so that a well-formed but too long wait is not reported as a bad
    // number. The limit itself is accepted.
    if (*seconds > Command::MAX_WAIT_SECONDS)
        return invalid(std::move(command), "wait: at most " + TextFormat::number(Command::MAX_WAIT_SECONDS) + " seconds at a time");
    command.kind = Command::Kind::WAIT;
    command.seconds = *seconds;
    return command;
}

Command typeText(Command command)
{
    // Taken from the command's text rather than from its split words, so that several spaces
    // inside the typed text survive. The text starts with "type" because parse() trimmed it before
    // choosing this function.
    std::string typed = trimmed(command.text.substr(std::string("type").size()));
    if (typed.empty())
        return invalid(std::move(command), "expected type TEXT");
    command.kind = Command::Kind::TYPE;
    command.typed = std::move(typed);
    return command;
}

// look, log, background, foreground, return, help and quit take nothing.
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
    // A blank line or one holding only a comment ends here, with a Command that has no field set
    // beyond its empty text.
    if (args.empty())
        return command;
    // A copy is needed, as the erase moves the next argument into the first place.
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
    if (word == "help")
        return bare(std::move(command), Kind::HELP, args, word);
    if (word == "quit")
        return bare(std::move(command), Kind::QUIT, args, word);
    // Words are matched by exact case, so "Tap" comes this far and gets tap suggested.
    const std::string meant = likelyMeant(word);
    return invalid(std::move(command), "unknown command " + TextFormat::quoted(word, TextFormat::CUT_BYTES) +
                                           (meant.empty() ? "" : " (did you mean " + meant + "?)") +
                                           "; the commands are " + commandWords());
}

std::string Command::help()
{
    size_t width = 0;
    for (const Usage& usage : USAGES)
        width = std::max(width, std::string(usage.form).size());
    std::string text;
    for (const Usage& usage : USAGES) {
        const std::string form = usage.form;
        // Descriptions line up two spaces after the longest form: with "release X Y" at 11
        // letters, "look" is followed by 9 spaces. The unsigned subtraction cannot wrap, since
        // width is the largest of these sizes.
        text += "  " + form + std::string(width + 2 - form.size(), ' ') + usage.what + "\n";
    }
    return text;
}

} // namespace host
