#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    Vec2 apply(const Vec2& point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // This transform after other: (this * other)(p) = this(other(p)).
    AffineTransform operator*(const AffineTransform& other) const;
    // False when the transform flattens the plane (a scale of 0): no point maps back through it.
    bool isInvertible() const { return a * d - b * c != 0.0f; }
    // The identity when the transform is not invertible; ask isInvertible() first where that matters.
    AffineTransform inverse() const;
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

} // namespace eng
