/*
 * Turns numbers, points, strings and lists into short readable text, keeping no state between
 * calls.
 */
#include "host/TextFormat.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>

namespace host {

std::string TextFormat::number(double value)
{
    const double tenths = std::round(value * 10.0) / 10.0;
    char text[64];
    // Whole results drop the decimal, so 2.96 gives "3"; -0.04 rounds to negative zero, which the
    // inner test prints as "0", not "-0".
    if (tenths == std::trunc(tenths))
        std::snprintf(text, sizeof text, "%.0f", tenths == 0.0 ? 0.0 : tenths);
    else
        std::snprintf(text, sizeof text, "%.1f", tenths);
    return text;
}

std::string TextFormat::point(const eng::Vec2& point)
{
    return "(" + number(point.x) + ", " + number(point.y) + ")";
}

std::string TextFormat::quoted(const std::string& text, size_t maxBytes)
{
    return eng::quote(text, maxBytes);
}

std::string TextFormat::cut(const std::string& text)
{
    // Measured before escaping, so the limit counts raw bytes and no escape sequence is split.
    const size_t kept = eng::cutLength(text, CUT_BYTES);
    return eng::escape(std::string_view(text).substr(0, kept)) + (kept < text.size() ? "..." : "");
}

std::string TextFormat::joined(const std::vector<std::string>& items)
{
    std::string text;
    // Testing the first item before the last keeps a single item bare; three give "a, b and c".
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

} // namespace host
