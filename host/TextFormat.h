#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace host {

// How the host writes numbers, points and strings in what it prints, so that every report reads alike.
class TextFormat {
public:
    // The most bytes of a text that cut keeps.
    static constexpr size_t CUT_BYTES = 200;

    // At most one decimal, none when it is zero: "320", "368.5".
    static std::string number(double value);
    // "(320, 568)".
    static std::string point(const eng::Vec2& point);
    // In double quotes, escaped as the log quotes outside text so that it stays on one line and nothing in
    // it acts on a terminal; a text longer than maxBytes is cut, with its length: "abc..." (1000 bytes).
    static std::string quoted(const std::string& text, size_t maxBytes = std::string::npos);
    // The text escaped as quoted escapes it, but without quotes, and cut to its first CUT_BYTES bytes and
    // "..." when it is longer, never inside a UTF-8 character: so that the echo of a script's line stays
    // short and nothing in it acts on a terminal.
    static std::string cut(const std::string& text);
    // "a", "a and b", "a, b and c".
    static std::string joined(const std::vector<std::string>& items);
};

} // namespace host
