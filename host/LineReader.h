#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace host {

// Splits the host's input into lines in bounded memory: it keeps at most MAX_LINE_BYTES bytes of a
// line, so that neither a huge line nor an endless one (a script of /dev/zero) fills memory. A UTF-8
// byte order mark at the start of the input, as some editors save, is no part of the first line; a
// UTF-16 or UTF-32 one fails the input, which is read as UTF-8. One per input.
class LineReader {
public:
    static constexpr size_t MAX_LINE_BYTES = 64 * 1024;

    enum class Status {
        LINE,      // text is the line, without its line break
        TOO_LONG,  // text is the line's first MAX_LINE_BYTES bytes; the next line begins after its end
        FAILED,    // the read failed, or the input is in another encoding than UTF-8; nothing more can be read
        END,       // the input has ended
    };

    struct Line {
        Status status = Status::END;
        int number = 0;     // from 1
        std::string text;
        std::string error;  // TOO_LONG and FAILED: why the line cannot be run
    };

    explicit LineReader(std::streambuf& in);

    // The buffer reports a failed read by throwing std::system_error (FileDescriptorBuffer and the
    // standard file buffers do); it comes back as FAILED with its cause.
    [[nodiscard]] Line next();

private:
    Status readLine(std::string& text);
    void skipRestOfLine();

    std::streambuf& in_;
    int number_ = 0;           // the number of the line begun last
    bool restUnread_ = false;  // that line was too long, and what follows its first bytes is unread
};

} // namespace host
