/*
 * A pair of floats with uniform scaling and exact comparison; negative values are accepted.
 */
#pragma once

namespace eng {

// A width and height in design points.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    constexpr bool operator!=(const Size& other) const { return !(*this == other); }

    static const Size ZERO;
};

// Defined outside the struct because Size must be complete before a constexpr object of it can
// exist.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

} // namespace eng
