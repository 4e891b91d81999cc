/*
 * Runs single lines through Command::parse and checks what comes back: the kind, the text that is
 * left, the arguments and, for a refused line, the error. Tables of cases go through one loop
 * each, so a new case is a new row. The last tests search the text of Command::help for the form
 * of each command and for the limits of a wait, so a change to the language has to reach both the
 * parser and the help.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "host/Command.h"
#include "host/TextFormat.h"

namespace host {
namespace {

using Kind = Command::Kind;

TEST(Command, ParsesEachCommandOfTheLanguage)
{
    struct Case {
        const char* line;
        Kind kind;
        const char* text;
    };
    // One word after tap names a widget, even when it is a number, and two numbers make a point:
    // "tap 3" is TAP_WIDGET, "tap 320 568" is TAP_POINT. The text is the line without its outer
    // blanks and its comment; in the row with the intro the carriage return goes with the comment.
    const Case cases[] = {
        {"tap fade", Kind::TAP_WIDGET, "tap fade"},
        {"tap frame/Yes", Kind::TAP_WIDGET, "tap frame/Yes"},
        {"tap 3", Kind::TAP_WIDGET, "tap 3"},
        {"tap 320 568", Kind::TAP_POINT, "tap 320 568"},
        {"press 10.5 20", Kind::PRESS, "press 10.5 20"},
        {"move 11 21", Kind::MOVE, "move 11 21"},
        {"release 12 22", Kind::RELEASE, "release 12 22"},
        {"wait 0.25", Kind::WAIT, "wait 0.25"},
        {"look", Kind::LOOK, "look"},
        {"log", Kind::LOG, "log"},
        {"background", Kind::BACKGROUND, "background"},
        {"foreground", Kind::FOREGROUND, "foreground"},
        {"type hello", Kind::TYPE, "type hello"},
        {"return", Kind::RETURN, "return"},
        {"quit", Kind::QUIT, "quit"},
        {"help", Kind::HELP, "help"},
        {"  \twait 2   # the intro\r", Kind::WAIT, "wait 2"},
        {"", Kind::NOTHING, ""},
        {"   \t", Kind::NOTHING, ""},
        {"# a comment: tap fade", Kind::NOTHING, ""},
        {"   # an indented comment", Kind::NOTHING, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        const Command command = Command::parse(test.line);
        // A good line that is refused brings its reason in error, so a failure prints why.
        EXPECT_EQ(command.kind, test.kind) << command.error;
        EXPECT_EQ(command.text, test.text);
    }
}

TEST(Command, KeepsTheArgumentsOfEachKind)
{
    EXPECT_EQ(Command::parse("tap frame/Yes").path, "frame/Yes");
    EXPECT_EQ(Command::parse("tap 3").path, "3");
    EXPECT_EQ(Command::parse("tap 320 568.5").point, (eng::Vec2{320, 568.5f}));
    // Coordinates may be negative or have an exponent: 2e2 is read as 200.
    EXPECT_EQ(Command::parse("release -1 2e2").point, (eng::Vec2{-1, 200}));
    EXPECT_DOUBLE_EQ(Command::parse("wait 1.25").seconds, 1.25);
    // Zero is the lowest wait that is accepted; the next test has -1 refused.
    EXPECT_DOUBLE_EQ(Command::parse("wait 0").seconds, 0.0);
    // Inner spaces stay; a '#' inside a word is text, one that starts a word begins the comment.
    EXPECT_EQ(Command::parse("type  see  you at 5#3   # the note").typed, "see  you at 5#3");
}

TEST(Command, RejectsWhatIsNotACommandWithTheReason)
{
    struct Case {
        const char* line;
        const char* reason;  // a part of the error
    };
    // A near miss gets a suggestion, as "tpa" gets tap, but is still refused. Case counts, so
    // "Tap" is unknown. A wait over the limit has a reason of its own, apart from one that is no
    // usable number.
    const Case cases[] = {
        {"jump", "unknown command \"jump\"; the commands are tap, press, move, release, wait, look, log, "
                 "background, foreground, type, return, help and quit"},
        {"tpa fade", "unknown command \"tpa\" (did you mean tap?); the commands are"},
        {"wiat 6", "unknown command \"wiat\" (did you mean wait?)"},
        {"lok", "unknown command \"lok\" (did you mean look?)"},
        {"help me", "help takes no arguments"},
        {"Tap fade", "unknown command \"Tap\""},
        {"tap", "expected tap NAME, tap A/B/C or tap X Y"},
        {"tap a b c", "expected tap NAME, tap A/B/C or tap X Y"},
        {"tap 320 high", "expected tap NAME, tap A/B/C or tap X Y"},
        {"tap /frame", "names joined by '/'"},
        {"tap frame/", "names joined by '/'"},
        {"tap frame//Yes", "names joined by '/'"},
        {"press 1", "expected press X Y"},
        {"move 1 y", "expected move X Y"},
        {"press 320 4.8e115", "expected press X Y"},  // finite, but beyond a float
        {"release", "expected release X Y"},
        {"wait", "expected wait S"},
        {"wait soon", "expected wait S"},
        {"wait -1", "expected wait S"},
        {"wait nan", "expected wait S"},
        {"wait inf", "expected wait S"},
        {"wait 1 2", "expected wait S"},
        {"wait 3600.5", "at most 3600 seconds"},
        {"type", "expected type TEXT"},
        {"type   # only a comment", "expected type TEXT"},
        {"look now", "look takes no arguments"},
        {"return now", "return takes no arguments"},
        {"quit 0", "quit takes no arguments"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        const Command command = Command::parse(test.line);
        EXPECT_EQ(command.kind, Kind::INVALID);
        // The reason may stand anywhere in the error, so a row needs to give only the part that
        // tells its case from others.
        EXPECT_NE(command.error.find(test.reason), std::string::npos) << command.error;
    }
}

// A line of garbage is named by its start, not in full, and nothing of it reaches a terminal raw.
TEST(Command, AnUnknownWordIsQuotedCutAndEscaped)
{
    // The count covers the unknown word alone: the first line has 1002 bytes, but its word has
    // 1000. In the second, each control byte turns into four printable characters, such as \x1b.
    const struct {
        std::string line;
        std::string named;
    } cases[] = {
        {std::string(1000, 'q') + " 1", "\"" + std::string(TextFormat::CUT_BYTES, 'q') + "...\" (1000 bytes)"},
        {"\x1b]0;owned\x07\x1b[2J", "\"\\x1b]0;owned\\x07\\x1b[2J\""},
    };
    for (const auto& test : cases) {
        const Command command = Command::parse(test.line);
        // With position 0, rfind looks only at the start, so this is a test for a prefix. The "; "
        // right after the name also shows that no suggestion was put in.
        EXPECT_EQ(command.error.rfind("unknown command " + test.named + "; ", 0), 0u) << command.error;
    }
}

TEST(Command, HelpGivesEveryCommandOneLine)
{
    // The newline in front lets the search below find a form on the first line too.
    const std::string help = "\n" + Command::help();
    for (const char* form : {"tap NAME", "tap A/B/C", "tap X Y", "press X Y", "move X Y", "release X Y", "wait S",
                             "look", "log", "background", "foreground", "type TEXT", "return", "help", "quit"}) {
        SCOPED_TRACE(form);
        // The two spaces after the form mark its end, so a longer form that begins alike does not
        // match.
        const size_t line = help.find("\n  " + std::string(form) + "  ");
        ASSERT_NE(line, std::string::npos) << help;
        // The match begins at the newline before the form, so the search for the end starts one
        // further on.
        const size_t end = help.find('\n', line + 1);
        // The newline, the indent and the form take size + 3 characters, so a form with nothing
        // after it fails.
        EXPECT_GT(end - line, std::string(form).size() + 10) << "a form with what it does";
    }
}

// What a user cannot guess from the form: a wait has a limit and runs whole frames only.
TEST(Command, HelpSaysHowLongAWaitMayBeAndThatItRoundsToWholeFrames)
{
    const std::string help = Command::help();
    const size_t line = help.find("  wait S  ");
    ASSERT_NE(line, std::string::npos) << help;
    const std::string wait = help.substr(line, help.find('\n', line) - line);
    const std::string limit = "at most " + TextFormat::number(Command::MAX_WAIT_SECONDS);
    const size_t said = wait.find(limit);
    ASSERT_NE(said, std::string::npos) << wait;
    // Without this, a help that said "at most 36000" would pass for a limit of 3600. The character
    // may be the terminating null when the limit ends the line, which is no digit. The cast is
    // needed because isdigit is undefined for negative values.
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(wait[said + limit.size()]))) << wait;
    EXPECT_NE(wait.find("rounded to the nearest whole frame"), std::string::npos) << wait;
    // Half a frame of 1/60 s is 1/120 s, so a shorter wait rounds to zero frames.
    EXPECT_NE(wait.find("less than 1/120 s runs none"), std::string::npos) << wait;
}

} // namespace
} // namespace host
