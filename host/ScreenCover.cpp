#include "host/ScreenCover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Director.h"

namespace host {
namespace {

// Canvas points that a cover may miss a piece by and still hide it: what float transforms lose.
constexpr float TOLERANCE = 0.01f;

constexpr eng::Rect CANVAS{0.0f, 0.0f, eng::Director::DESIGN_WIDTH, eng::Director::DESIGN_HEIGHT};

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

eng::Rect spanning(float minX, float maxX, float minY, float maxY)
{
    return {minX, minY, maxX - minX, maxY - minY};
}

// The rectangle both share, edges included; one without area when they only touch.
eng::Rect common(const eng::Rect& a, const eng::Rect& b)
{
    return spanning(std::max(a.getMinX(), b.getMinX()), std::min(a.getMaxX(), b.getMaxX()),
                    std::max(a.getMinY(), b.getMinY()), std::min(a.getMaxY(), b.getMaxY()));
}

// Whether cut takes something of rect: a stretch of it across, or, across a side where rect has no
// extent (a line, a point), the place where it lies.
bool takesFrom(const eng::Rect& cut, const eng::Rect& rect)
{
    const eng::Rect shared = common(rect, cut);
    const auto across = [](float length, float whole) { return length > 0.0f || (whole == 0.0f && length == 0.0f); };
    return across(shared.size.width, rect.size.width) && across(shared.size.height, rect.size.height);
}

// Adds the parts of rect outside cut: up to four, the strips beside it and those above and below it.
// A strip no wider than TOLERANCE is what float transforms lose, and counts as cut.
void addOutside(const eng::Rect& rect, const eng::Rect& cut, std::vector<eng::Rect>& parts)
{
    if (!takesFrom(cut, rect)) {
        parts.push_back(rect);
        return;
    }
    if (cut.getMinX() - rect.getMinX() > TOLERANCE)
        parts.push_back(spanning(rect.getMinX(), cut.getMinX(), rect.getMinY(), rect.getMaxY()));
    if (rect.getMaxX() - cut.getMaxX() > TOLERANCE)
        parts.push_back(spanning(cut.getMaxX(), rect.getMaxX(), rect.getMinY(), rect.getMaxY()));
    const float left = std::max(rect.getMinX(), cut.getMinX());
    const float right = std::min(rect.getMaxX(), cut.getMaxX());
    if (cut.getMinY() - rect.getMinY() > TOLERANCE)
        parts.push_back(spanning(left, right, rect.getMinY(), cut.getMinY()));
    if (rect.getMaxY() - cut.getMaxY() > TOLERANCE)
        parts.push_back(spanning(left, right, cut.getMaxY(), rect.getMaxY()));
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
    return spanning(minX, maxX, minY, maxY);
}

bool ScreenCover::Box::overlapsCanvas() const
{
    const eng::Rect box = bounds();
    return overlaps(box.getMinX(), box.getMaxX(), eng::Director::DESIGN_WIDTH) &&
           overlaps(box.getMinY(), box.getMaxY(), eng::Director::DESIGN_HEIGHT);
}

// The first edge runs along one axis and the second along the other, as they do at any quarter turn.
bool ScreenCover::Box::isUpright() const
{
    const auto same = [](float a, float b) { return std::abs(a - b) <= TOLERANCE; };
    const eng::Vec2& origin = corners[0];
    return (same(origin.y, corners[1].y) && same(origin.x, corners[2].x)) ||
           (same(origin.x, corners[1].x) && same(origin.y, corners[2].y));
}

void ScreenCover::add(const eng::AffineTransform& nodeToWorld, const eng::Size& size, Order order,
                      const eng::Rect& hole)
{
    if (!hasArea(eng::Rect{eng::Vec2::ZERO, size}) || !nodeToWorld.isInvertible())
        return;
    const Box box = Box::of(nodeToWorld, size);
    if (!box.isUpright()) {
        insert({order, {}, true, nodeToWorld.inverse(), size, hasArea(hole) ? hole : eng::Rect{}});
        return;
    }
    const eng::Rect onCanvas = common(box.bounds(), CANVAS);
    if (!hasArea(onCanvas))
        return;
    std::vector<eng::Rect> areas;
    if (hasArea(hole))
        addOutside(onCanvas, hole, areas);
    else
        areas.push_back(onCanvas);
    for (const eng::Rect& area : areas)
        insert({order, area, false, {}, {}, {}});
}

bool ScreenCover::covers(const Box& box, Order order) const
{
    std::vector<eng::Rect> shown{common(box.bounds(), CANVAS)};
    std::vector<eng::Rect> left;
    for (auto opaque = opaque_.rbegin(); opaque != opaque_.rend() && opaque->order.isAfter(order); ++opaque) {
        left.clear();
        addUncovered(*opaque, shown, left);
        std::swap(shown, left);
        if (shown.empty())
            return true;
    }
    return false;
}

// Kept sorted by drawing order, so that what is drawn after a box is the end of the list.
void ScreenCover::insert(Opaque opaque)
{
    const auto place = std::upper_bound(opaque_.begin(), opaque_.end(), opaque.order,
                                        [](const Order& order, const Opaque& other) { return other.order.isAfter(order); });
    opaque_.insert(place, std::move(opaque));
}

// Every corner inside the opaque rectangle puts the whole rectangle inside it, since both are
// parallelograms.
bool ScreenCover::holds(const Opaque& turned, const eng::Rect& rect)
{
    const Box box = Box::of({1.0f, 0.0f, 0.0f, 1.0f, rect.getMinX(), rect.getMinY()}, rect.size);
    for (const eng::Vec2& corner : box.corners) {
        const eng::Vec2 inNode = turned.worldToNode.apply(corner);
        if (inNode.x < -TOLERANCE || inNode.y < -TOLERANCE || inNode.x > turned.size.width + TOLERANCE ||
            inNode.y > turned.size.height + TOLERANCE)
            return false;
    }
    return !hasArea(turned.hole) || !intersect(turned.hole, rect);
}

void ScreenCover::addUncovered(const Opaque& opaque, const std::vector<eng::Rect>& shown, std::vector<eng::Rect>& left)
{
    for (const eng::Rect& rect : shown) {
        if (!opaque.turned)
            addOutside(rect, opaque.area, left);
        else if (!holds(opaque, rect))
            left.push_back(rect);
    }
}

} // namespace host
