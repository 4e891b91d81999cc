#include "engine/action/FiniteTimeAction.h"

#include <algorithm>

namespace eng {

void FiniteTimeAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    // Cleared on each start, so a finished action can run again from the beginning.
    elapsed_ = 0.0;
    done_ = false;
}

void FiniteTimeAction::step(float dt)
{
    elapsed_ += dt;
    const bool reachedEnd = elapsed_ >= duration_;
    // With duration 0 the end is reached at once for a dt of 0 or more, so the division by zero is
    // not evaluated.
    update(reachedEnd ? 1.0 : elapsed_ / duration_);
    done_ = reachedEnd;
}

bool FiniteTimeAction::initWithDuration(double seconds)
{
    duration_ = std::max(seconds, 0.0);
    return true;
}

double FiniteTimeAction::interpolate(double from, double to, double t)
{
    // Returns to itself at the end, since the sum could miss it by a rounding error.
    return t >= 1.0 ? to : from + (to - from) * t;
}

} // namespace eng
