#include "engine/action/EaseInOut.h"

#include <cmath>

namespace eng {

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate)
{
    auto* ease = new EaseInOut();
    return autoreleaseIfInitialised(ease, ease->initWithAction("EaseInOut", action, rate));
}

double EaseInOut::ease(double t) const
{
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. At t = 1 the power is of 0, so
    // the result is exactly 1.
    if (t < 0.5)
        return 0.5 * std::pow(2.0 * t, getRate());
    return 1.0 - 0.5 * std::pow(2.0 - 2.0 * t, getRate());
}

} // namespace eng
