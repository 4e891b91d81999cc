#include "host/ScreenCover.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace host {
namespace {

// Node points that an opaque box may miss a corner by and still hide it: what float transforms lose.
constexpr float TOLERANCE = 0.01f;

// Whether [low, high] shares a stretch with [0, end]; a single point, when it lies on it.
bool overlaps(float low, float high, float end)
{
    if (low == high)
        return low >= 0.0f && low <= end;
    return low < end && high > 0.0f;
}

bool hasArea(const eng::Rect& rect)
{
    return rect.size.width > 0.0f && rect.size.height > 0.0f;
}

bool intersect(const eng::Rect& a, const eng::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

} // namespace

bool ScreenCover::Order::isAfter(const Order& other) const
{
    if (globalZOrder != other.globalZOrder)
        return globalZOrder > other.globalZOrder;
    return sequence > other.sequence;
}

ScreenCover::Box ScreenCover::Box::of(const eng::AffineTransform& nodeToWorld, const eng::Size& size)
{
    return {{nodeToWorld.apply(eng::Vec2{0.0f, 0.0f}), nodeToWorld.apply(eng::Vec2{size.width, 0.0f}),
             nodeToWorld.apply(eng::Vec2{0.0f, size.height}), nodeToWorld.apply(eng::Vec2{size.width, size.height})}};
}

eng::Rect ScreenCover::Box::bounds() const
{
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

bool ScreenCover::Box::overlapsCanvas() const
{
    const eng::Rect box = bounds();
    return overlaps(box.getMinX(), box.getMaxX(), eng::Director::DESIGN_WIDTH) &&
           overlaps(box.getMinY(), box.getMaxY(), eng::Director::DESIGN_HEIGHT);
}

void ScreenCover::add(const eng::AffineTransform& nodeToWorld, const eng::Size& size, Order order,
                      const eng::Rect& hole)
{
    if (!hasArea(eng::Rect{eng::Vec2::ZERO, size}) || !nodeToWorld.isInvertible())
        return;
    opaque_.push_back({nodeToWorld.inverse(), size, order, hasArea(hole) ? hole : eng::Rect{}});
}

bool ScreenCover::covers(const Box& box, Order order) const
{
    return std::any_of(opaque_.begin(), opaque_.end(), [&box, &order](const Opaque& opaque) {
        return opaque.order.isAfter(order) && hides(opaque, box);
    });
}

// Every corner inside the opaque rectangle puts the whole box inside it, since both are parallelograms.
bool ScreenCover::hides(const Opaque& opaque, const Box& box)
{
    for (const eng::Vec2& corner : box.corners) {
        const eng::Vec2 inNode = opaque.worldToNode.apply(corner);
        if (inNode.x < -TOLERANCE || inNode.y < -TOLERANCE || inNode.x > opaque.size.width + TOLERANCE ||
            inNode.y > opaque.size.height + TOLERANCE)
            return false;
    }
    return !hasArea(opaque.hole) || !intersect(opaque.hole, box.bounds());
}

} // namespace host
