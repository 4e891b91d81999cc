#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace host {

// How the host writes numbers, points and strings in what it prints, so that every report reads alike.
class TextFormat {
public:
    // At most one decimal, none when it is zero: "320", "368.5".
    static std::string number(double value);
    // "(320, 568)".
    static std::string point(const eng::Vec2& point);
    // In double quotes, escaped as the log quotes outside text so that it stays on one line and nothing in
    // it acts on a terminal; never cut.
    static std::string quoted(const std::string& text);
    // "a", "a and b", "a, b and c".
    static std::string joined(const std::vector<std::string>& items);
};

} // namespace host
