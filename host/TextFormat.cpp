#include "host/TextFormat.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdio>

namespace host {

std::string TextFormat::number(double value)
{
    const double tenths = std::round(value * 10.0) / 10.0;
    char text[64];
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

std::string TextFormat::quoted(const std::string& text)
{
    return eng::quote(text, std::string::npos);
}

std::string TextFormat::cut(const std::string& text)
{
    if (text.size() <= CUT_BYTES)
        return text;
    // A byte of the form 10xxxxxx continues a character begun before it.
    size_t end = CUT_BYTES;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...";
}

std::string TextFormat::joined(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

} // namespace host
