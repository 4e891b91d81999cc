/*
 * Checks that Log stores each line with the level of the call that wrote it, and that quote() and
 * escape() turn outside text into something printable. The log test writes through every entry
 * point first and then compares lines and levels by index, so the order of the calls must match
 * its table. The Quote tests work on plain strings and need no engine fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

using LogTest = test::EngineTest;

// Hosts sum up the routine lines and show the failures, so each way of writing has its level.
TEST_F(LogTest, EachLineKeepsTheLevelItWasWrittenAt)
{
    // Plain log() counts as a failure and logInfo() as routine. androidLog() puts its tag in front
    // and takes the level from the priority: Debug is routine, Warn a failure. The failed
    // assertion is logged and the test runs on.
    log("KeyValueStore: %s is damaged", "store.json");
    logInfo("%d", 7);
    androidLog(AndroidLogPriority::Debug, "main", "started");
    androidLog(AndroidLogPriority::Warn, "main", "low memory");
    ENG_ASSERT(false, "row is missing");

    const struct {
        const char* line;
        Log::Level level;
    } expected[] = {
        {"KeyValueStore: store.json is damaged", Log::Level::FAILURE},
        {"7", Log::Level::INFO},
        {"main: started", Log::Level::INFO},
        {"main: low memory", Log::Level::FAILURE},
        {"Assert failed: row is missing", Log::Level::FAILURE},
    };
    // Five expected lines plus one for the assertion's location make six. The sixth is left out of
    // the table because its text depends on where this source stands; its level is checked on its
    // own below.
    ASSERT_EQ(Log::lines().size(), std::size(expected) + 1) << "an assertion adds its source location";
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(Log::lines()[i], expected[i].line);
        EXPECT_EQ(Log::levelOf(i), expected[i].level);
    }
    EXPECT_EQ(Log::levelOf(std::size(expected)), Log::Level::FAILURE) << "the location belongs to the failure";
    // An index past the last line answers INFO. The same holds for index 0 after clear(), which
    // shows that the levels go away together with the lines.
    EXPECT_EQ(Log::levelOf(100), Log::Level::INFO);
    Log::clear();
    EXPECT_EQ(Log::levelOf(0), Log::Level::INFO);
}

// Pairs both renderings of one text. quote() adds double quotes, escapes quotes and backslashes
// inside, and cuts long text; escape() does none of these and only makes control characters and
// malformed bytes visible.
struct QuoteCase {
    const char* label;
    // A std::string, because one case contains a NUL byte and passes its length of 5 explicitly.
    std::string text;
    std::string quoted;   // quote() with the default cut
    std::string escaped;  // escape()
};

// Outside text reaches log lines and the host's terminal through these two: nothing in it may act on
// the terminal or break the line, and readable text stays readable.
TEST(Quote, EscapesWhatCouldActOnATerminalAndKeepsText)
{
    // Literals such as "\x9b" "31m" are split because a hex escape swallows every hex digit after
    // it. The cut counts bytes of the input, not of the output: an ESC byte uses up one, though it
    // prints as four characters. With QUOTED_BYTES - 1 letters before a three-byte character, one
    // byte of room is left, so the whole character is dropped and the length given is QUOTED_BYTES
    // - 1 + 6.
    const QuoteCase cases[] = {
        {"plain", "id,isComplate,memo", R"("id,isComplate,memo")", "id,isComplate,memo"},
        {"empty", "", R"("")", ""},
        {"quotes and backslashes", R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")", R"(say "hi" \ bye)"},
        {"line breaks and tabs", "a\nb\r\tc", R"("a\nb\r\tc")", R"(a\nb\r\tc)"},
        {"NUL, bell and DEL", std::string("a\0b\x07\x7f", 5), R"("a\x00b\x07\x7f")", R"(a\x00b\x07\x7f)"},
        {"ESC sequences", "\x1b[2J\x1b]0;owned\x07", R"("\x1b[2J\x1b]0;owned\x07")", R"(\x1b[2J\x1b]0;owned\x07)"},
        {"C1 controls written as UTF-8", "\xc2\x9b" "31m\xc2\x85", R"("\u009b31m\u0085")", R"(\u009b31m\u0085)"},
        {"the first character past C1 stays", "\xc2\xa0|\xc2\xa9", "\"\xc2\xa0|\xc2\xa9\"", "\xc2\xa0|\xc2\xa9"},
        {"Japanese, Korean and a four-byte character", "保存済み 저장 🐟", "\"保存済み 저장 🐟\"", "保存済み 저장 🐟"},
        {"a lone C1 byte", "a\x9b" "b", R"("a\x9bb")", R"(a\x9bb)"},
        {"bytes that never start UTF-8", "\xff\xfe\xc0\xaf", R"("\xff\xfe\xc0\xaf")", R"(\xff\xfe\xc0\xaf)"},
        {"a character cut short", "魚\xe9\xad", "\"魚\\xe9\\xad\"", "魚\\xe9\\xad"},
        {"a character cut short before ASCII", "\xe9\xad" "a", R"("\xe9\xada")", R"(\xe9\xada)"},
        {"an overlong slash", "\xe0\x80\xaf", R"("\xe0\x80\xaf")", R"(\xe0\x80\xaf)"},
        {"a surrogate", "\xed\xa0\x80", R"("\xed\xa0\x80")", R"(\xed\xa0\x80)"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")", R"(\xf4\x90\x80\x80)"},
        {"exactly the limit is whole", std::string(QUOTED_BYTES, 'a'), '"' + std::string(QUOTED_BYTES, 'a') + '"',
         std::string(QUOTED_BYTES, 'a')},
        {"past the limit is cut with its length", std::string(1048576, 'a'),
         '"' + std::string(QUOTED_BYTES, 'a') + R"(..." (1048576 bytes))", std::string(1048576, 'a')},
        {"a cut never splits a character", std::string(QUOTED_BYTES - 1, 'a') + "魚魚",
         '"' + std::string(QUOTED_BYTES - 1, 'a') + "...\" (" + std::to_string(QUOTED_BYTES + 5) + " bytes)",
         std::string(QUOTED_BYTES - 1, 'a') + "魚魚"},
        {"a cut escapes what it keeps", "\x1b" + std::string(100, 'b'),
         R"("\x1b)" + std::string(QUOTED_BYTES - 1, 'b') + R"(..." (101 bytes))", R"(\x1b)" + std::string(100, 'b')},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(quote(c.text), c.quoted);
        EXPECT_EQ(escape(c.text), c.escaped);
    }
}

// The second argument replaces the default cut. A limit of 0 keeps no text but still reports the
// length, and npos turns the cut off, so 100000 bytes come back whole and without a length.
TEST(Quote, TheLimitIsTheCallers)
{
    const std::string text = "abcdef";
    EXPECT_EQ(quote(text, 3), R"("abc..." (6 bytes))");
    EXPECT_EQ(quote(text, 0), R"("..." (6 bytes))");
    EXPECT_EQ(quote(std::string(100000, 'x'), std::string::npos), '"' + std::string(100000, 'x') + '"');
}

} // namespace
} // namespace eng
