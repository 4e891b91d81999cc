/*
 * Composes and inverts 2D affine transforms and finds the box around a transformed rectangle.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace eng {

AffineTransform AffineTransform::operator*(const AffineTransform& o) const
{
    // The translation of o passes through this matrix before tx and ty are added, so the order of
    // the operands matters.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const
{
    if (!isInvertible())
        return IDENTITY;
    const float k = 1.0f / (a * d - b * c);
    // The old offset is negated and taken through the inverted matrix: scale 2 with tx 6 gives
    // scale 0.5 and tx -3.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::apply(const Rect& rect) const
{
    // Under rotation or a negative scale any corner can become an extreme, so all four are
    // transformed.
    const Vec2 corners[4] = {apply(Vec2{rect.getMinX(), rect.getMinY()}), apply(Vec2{rect.getMaxX(), rect.getMinY()}),
                             apply(Vec2{rect.getMinX(), rect.getMaxY()}), apply(Vec2{rect.getMaxX(), rect.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace eng
