#include "engine/action/EaseIn.h"

#include <cmath>

namespace eng {

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate)
{
    auto* ease = new EaseIn();
    return autoreleaseIfInitialised(ease, ease->initWithAction("EaseIn", action, rate));
}

double EaseIn::ease(double t) const
{
    // With rate 2, t = 0.5 gives 0.25; 1 to any power is 1, so the end stays exact.
    return std::pow(t, getRate());
}

} // namespace eng
