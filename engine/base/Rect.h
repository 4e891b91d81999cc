/*
 * A rectangle stored as a corner and a size, with its edges and centre worked out on each call.
 */
#pragma once

#include <algorithm>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace eng {

// An axis-aligned rectangle: origin at the lower left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    // A negative width puts this edge left of getMinX(), and containsPoint() is then false for
    // every point.
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }

    // The border counts as inside.
    constexpr bool containsPoint(const Vec2& point) const
    {
        // Rectangles that share an edge both contain the points on it: x = 10 is inside both 0..10
        // and 10..20.
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    constexpr bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
};

} // namespace eng
