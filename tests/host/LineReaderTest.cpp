/*
 * Checks how LineReader cuts a stream buffer into numbered lines, and what it does with byte order
 * marks, lines over the limit and reads that fail. Most tests go through readAll, which collects
 * status and text until the input ends or fails; those that look at the error text or the bytes
 * consumed call next themselves. EndlessLine and FailingInput stand in for inputs that never break
 * or that break off with an error.
 */
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/LineReader.h"

#include "tests/support/FailingInput.h"

namespace host {
namespace {

using Status = LineReader::Status;
constexpr size_t LIMIT = LineReader::MAX_LINE_BYTES;
// The UTF-8 mark, joined to other text with + so that its last hex escape cannot take in a hex
// digit that follows.
const std::string MARK = "\xEF\xBB\xBF";
const std::string TOO_LONG_REASON = "the line is longer than 65536 bytes, the most a line may hold";

// What the tests compare of a line. The number is checked in readAll and the error text in tests
// of its own.
struct Read {
    Status status;
    std::string text;
    bool operator==(const Read&) const = default;
};

// GoogleTest finds this by the type's namespace and uses it when a comparison fails. Text is cut
// to 40 bytes, as a line may hold 65536.
void PrintTo(const Read& read, std::ostream* out)
{
    *out << static_cast<int>(read.status) << " \"" << read.text.substr(0, 40) << "\" (" << read.text.size()
         << " bytes)";
}

// Every line up to the end, a failure or the tenth, checking that they are numbered from 1.
std::vector<Read> readAll(std::streambuf& in)
{
    // The bound of ten ends the loop even if the reader never reports END. END itself is not
    // stored, while a failure is stored as the last entry.
    LineReader reader(in);
    std::vector<Read> reads;
    for (int number = 1; number <= 10; ++number) {
        const LineReader::Line line = reader.next();
        if (line.status == Status::END)
            break;
        EXPECT_EQ(line.number, number) << line.text.substr(0, 40);
        reads.push_back({line.status, line.text});
        if (line.status == Status::FAILED)
            break;
    }
    return reads;
}

std::vector<Read> readAll(const std::string& input)
{
    std::stringbuf in(input);
    return readAll(in);
}

// An input of one line that never ends, which counts the bytes it has handed out.
class EndlessLine : public std::streambuf {
public:
    size_t handedOut() const { return handedOut_; }

protected:
    // Hands out the next 4096 bytes and never reports an end. A whole chunk counts as handed out
    // as soon as it is made, even if the reader takes one byte of it.
    int_type underflow() override
    {
        chunk_.assign(4096, 'x');
        handedOut_ += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string chunk_;
    size_t handedOut_ = 0;
};

TEST(LineReader, SplitsTheInputAtLineBreaksAndSkipsAByteOrderMarkAtItsStart)
{
    struct Case {
        const char* what;
        std::string input;
        std::vector<Read> lines;
    };
    // An empty input gives no line, but a mark alone gives one empty line. When the first bytes
    // only begin like a mark, the reader must give back those it has already looked at.
    const Case cases[] = {
        {"nothing", "", {}},
        {"the last line may lack its break; a carriage return stays for the parser",
         "look\nwait 1\r\n\ntap Yes",
         {{Status::LINE, "look"}, {Status::LINE, "wait 1\r"}, {Status::LINE, ""}, {Status::LINE, "tap Yes"}}},
        {"a mark before the first line", MARK + "look\nwait 1\n", {{Status::LINE, "look"}, {Status::LINE, "wait 1"}}},
        {"a mark alone on the first line", MARK + "\nlook", {{Status::LINE, ""}, {Status::LINE, "look"}}},
        {"a mark at the end of the input", MARK, {{Status::LINE, ""}}},
        {"a mark later is part of its line", "look\n" + MARK + "look\n",
         {{Status::LINE, "look"}, {Status::LINE, MARK + "look"}}},
        {"only one mark is skipped", MARK + MARK + "look", {{Status::LINE, MARK + "look"}}},
        {"a start that only begins like a mark is kept", "\xEF\xBBx\n", {{Status::LINE, "\xEF\xBBx"}}},
        {"a first line shorter than a mark", "ab", {{Status::LINE, "ab"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(readAll(test.input), test.lines);
    }
}

// "wait 1" and a line break as editors save it in the other Unicode encodings, each after its byte order
// mark: the input fails at once, saying which encoding it is, rather than reading as garbage commands.
TEST(LineReader, AnInputThatStartsWithAUtf16OrUtf32ByteOrderMarkFailsSayingScriptsAreUtf8)
{
    using namespace std::string_literals;
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so two bytes are not enough
    // to tell them apart. The literals are split before the 1 because \01 would be read as one
    // octal escape.
    const struct {
        std::string input;
        const char* encoding;
    } cases[] = {
        {"\xFF\xFEw\0a\0i\0t\0 \0" "1\0\n\0"s, "UTF-16"},
        {"\xFE\xFF\0w\0a\0i\0t\0 \0" "1\0\n"s, "UTF-16"},
        {"\xFF\xFE\0\0w\0\0\0\n\0\0\0"s, "UTF-32"},
        {"\0\0\xFE\xFF\0\0\0w\0\0\0\n"s, "UTF-32"},
        {"\xFF\xFE"s, "UTF-16"},
        {"\xFE\xFF\n"s, "UTF-16"},
    };
    for (const auto& test : cases) {
        // Prints the input with its zero and other unprintable bytes escaped.
        SCOPED_TRACE(::testing::PrintToString(test.input));
        std::stringbuf in(test.input);
        LineReader reader(in);
        const LineReader::Line line = reader.next();
        EXPECT_EQ(line.status, Status::FAILED);
        EXPECT_EQ(line.number, 1);
        EXPECT_EQ(line.error, "the input is " + std::string(test.encoding) + " (it begins with a " + test.encoding +
                                  " byte order mark); scripts are UTF-8");
    }
    // The same bytes later are no mark.
    EXPECT_EQ(readAll("look\n\xFF\xFEw\n"), (std::vector<Read>{{Status::LINE, "look"}, {Status::LINE, "\xFF\xFEw"}}));
}

TEST(LineReader, RefusesALineLongerThanTheLimitAndGoesOnAfterIt)
{
    const std::string longest(LIMIT, 'a');
    struct Case {
        const char* what;
        std::string input;
        std::vector<Read> lines;
    };
    // A refused line keeps its first LIMIT bytes, so the b and the c's are missing from the
    // expected text. The rest is skipped up to the break and does not come back as further lines.
    const Case cases[] = {
        {"a line of the limit", longest + "\nlook", {{Status::LINE, longest}, {Status::LINE, "look"}}},
        {"a line of the limit after a mark, which does not count", MARK + longest, {{Status::LINE, longest}}},
        {"a line one byte longer", "look\n" + longest + "b\nwait 1\n",
         {{Status::LINE, "look"}, {Status::TOO_LONG, longest}, {Status::LINE, "wait 1"}}},
        {"a line far longer, at the end of the input", longest + std::string(3 * LIMIT, 'c'),
         {{Status::TOO_LONG, longest}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(readAll(test.input), test.lines);
    }

    // Uses a reader directly, since readAll drops the error text.
    std::stringbuf in(longest + "b\n");
    LineReader reader(in);
    EXPECT_EQ(reader.next().error, TOO_LONG_REASON);
}

// Memory stays bounded: the reader stops at the limit rather than reading on for the line's end.
TEST(LineReader, AnEndlessLineIsRefusedAtTheLimit)
{
    EndlessLine in;
    LineReader reader(in);
    const LineReader::Line line = reader.next();

    EXPECT_EQ(line.status, Status::TOO_LONG);
    EXPECT_EQ(line.number, 1);
    EXPECT_EQ(line.text.size(), LIMIT);
    // The limit of 65536 is 16 chunks of 4096. One byte more is needed to see that the line is too
    // long, which takes a 17th chunk: 69632 bytes, just the bound.
    EXPECT_LE(in.handedOut(), LIMIT + 4096);
}

TEST(LineReader, AReadThatFailsEndsTheInputWithItsCause)
{
    // The "wa" before the failure does not come back as a line: the second read is FAILED, with
    // the number of the line it was in.
    eng::test::FailingInput in("look\nwa", EIO);
    LineReader reader(in);
    EXPECT_EQ(reader.next().text, "look");
    const LineReader::Line failed = reader.next();
    EXPECT_EQ(failed.status, Status::FAILED);
    EXPECT_EQ(failed.number, 2);
    EXPECT_EQ(failed.error, "the read failed: Input/output error");
}

// The rest of a line too long is skipped on the next read, which may fail as any other.
TEST(LineReader, AReadThatFailsInTheRestOfALineTooLongNamesThatLine)
{
    eng::test::FailingInput in(std::string(LIMIT + 10, 'a'), EIO);
    LineReader reader(in);
    ASSERT_EQ(reader.next().status, Status::TOO_LONG);
    const LineReader::Line failed = reader.next();
    EXPECT_EQ(failed.status, Status::FAILED);
    EXPECT_EQ(failed.number, 1);
    EXPECT_EQ(failed.error, "the read failed: Input/output error");
}

} // namespace
} // namespace host
