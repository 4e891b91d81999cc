/*
 * A MoveTo that reads its vector as an offset: from (10, 20), a vector of (5, 0) ends at (15, 20).
 */
#include "engine/action/MoveBy.h"

namespace eng {

MoveBy* MoveBy::create(float seconds, const Vec2& vector)
{
    auto* action = new MoveBy();
    return autoreleaseIfInitialised(action, action->initWithVector(seconds, vector));
}

Vec2 MoveBy::endFrom(const Vec2& start) const
{
    return start + getVector();
}

} // namespace eng
