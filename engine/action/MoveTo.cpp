/*
 * Fixes both end points when the action starts, then places the target between them by progress.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float seconds, const Vec2& position)
{
    auto* action = new MoveTo();
    return autoreleaseIfInitialised(action, action->initWithVector(seconds, position));
}

bool MoveTo::initWithVector(float seconds, const Vec2& vector)
{
    vector_ = vector;
    return initWithDuration(seconds);
}

Vec2 MoveTo::endFrom(const Vec2&) const
{
    return vector_;
}

void MoveTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    start_ = target->getPosition();
    // Virtual, so MoveBy can derive the end from the start; a restart works it out again from the
    // new position.
    end_ = endFrom(start_);
}

// Computed from the start point each time, not added to the current position, so rounding errors
// do not build up.
void MoveTo::update(double t)
{
    getTarget()->setPosition(static_cast<float>(interpolate(start_.x, end_.x, t)),
                             static_cast<float>(interpolate(start_.y, end_.y, t)));
}

} // namespace eng
