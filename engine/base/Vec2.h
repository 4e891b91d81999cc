/*
 * Small float vector arithmetic, with distance() built from subtraction and length().
 */
#pragma once

#include <cmath>

namespace eng {

// A point or vector in design points (y up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    // The comparison has no tolerance, so positions reached by different arithmetic may differ in
    // the last bit and compare unequal.
    constexpr bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Vec2& other) const { return !(*this == other); }

    float length() const { return std::sqrt(x * x + y * y); }
    // From (1, 1) to (4, 5) the difference is (-3, -4), and its length is 5; squaring removes the
    // signs, so the order of the points does not matter.
    float distance(const Vec2& other) const { return (*this - other).length(); }

    static const Vec2 ZERO;
};

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};

} // namespace eng
