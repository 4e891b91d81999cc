/*
 * Takes single bytes from a stream buffer and builds numbered lines of bounded length from them.
 * Each call of next first drops what an overlong line left behind, then reads one line, and on the
 * first line looks for a foreign byte order mark. Two fields carry over between calls: the count
 * of lines begun and whether a rest is still unread.
 */
#include "host/LineReader.h"

#include <streambuf>
#include <string_view>
#include <system_error>
#include <utility>

namespace host {
namespace {

using Traits = std::streambuf::traits_type;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The byte order marks of the encodings that some editors offer in place of UTF-8, the longer first:
// UTF-32's little-endian mark begins as UTF-16's does.
constexpr std::pair<std::string_view, const char*> OTHER_MARKS[] = {
    {std::string_view("\xFF\xFE\0\0", 4), "UTF-32"},
    {std::string_view("\0\0\xFE\xFF", 4), "UTF-32"},
    {"\xFF\xFE", "UTF-16"},
    {"\xFE\xFF", "UTF-16"},
};

// The encoding whose byte order mark begins the first line, or nullptr.
const char* otherEncoding(const std::string& firstLine)
{
    for (const auto& [mark, encoding] : OTHER_MARKS) {
        // A line shorter than the mark compares unequal, so its length needs no check.
        if (firstLine.compare(0, mark.size(), mark) == 0)
            return encoding;
    }
    return nullptr;
}

bool endsTheLine(Traits::int_type c)
{
    // The end of the input closes a line too: a last line without a line break comes back as LINE,
    // and END follows on the next call.
    return Traits::eq_int_type(c, Traits::eof()) || Traits::eq_int_type(c, Traits::to_int_type('\n'));
}

} // namespace

LineReader::LineReader(std::streambuf& in)
    : in_(in)
{
}

LineReader::Line LineReader::next()
{
    Line line;
    line.number = number_;
    try {
        // The rest is skipped only now, not when the line proved too long, so that the error is
        // reported at once even if the line never ends.
        if (restUnread_)
            skipRestOfLine();
        // Raised after the skip, so a read that fails while skipping is reported under the
        // overlong line's number.
        line.number = ++number_;
        line.status = readLine(line.text);
    } catch (const std::system_error& error) {
        line.status = Status::FAILED;
        line.error = "the read failed: " + error.code().message();
        return line;
    }
    if (const char* encoding = line.number == 1 && line.status != Status::END ? otherEncoding(line.text) : nullptr) {
        line.status = Status::FAILED;
        line.error = std::string("the input is ") + encoding + " (it begins with a " + encoding +
                     " byte order mark); scripts are UTF-8";
        return line;
    }
    if (line.status == Status::TOO_LONG)
        line.error = "the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes, the most a line may hold";
    return line;
}

LineReader::Status LineReader::readLine(std::string& text)
{
    Traits::int_type c = in_.sbumpc();
    // Only an end before the first byte is END; an empty line gives LINE with empty text.
    if (Traits::eq_int_type(c, Traits::eof()))
        return Status::END;
    bool atStart = number_ == 1;
    for (; !endsTheLine(c); c = in_.sbumpc()) {
        // Tested before the byte is added: 65536 bytes and a line break still make a LINE, and the
        // 65537th byte makes it TOO_LONG. That byte is already taken from the buffer and is lost
        // with the rest.
        if (text.size() == MAX_LINE_BYTES) {
            restUnread_ = true;
            return Status::TOO_LONG;
        }
        text.push_back(Traits::to_char_type(c));
        // Looked at once, when three bytes are in. Clearing the text keeps the mark out of the
        // line's length, and atStart keeps a second mark from being removed.
        if (atStart && text.size() == BYTE_ORDER_MARK.size()) {
            if (text == BYTE_ORDER_MARK)
                text.clear();
            atStart = false;
        }
    }
    return Status::LINE;
}

void LineReader::skipRestOfLine()
{
    Traits::int_type c = in_.sbumpc();
    while (!endsTheLine(c))
        c = in_.sbumpc();
    // Reached only when the skip is complete; if a read throws, the flag stays set and the next
    // call goes on skipping.
    restUnread_ = false;
}

} // namespace host
