/*
 * Lets time pass: the base class keeps the duration, and update leaves the target untouched.
 */
#include "engine/action/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float seconds)
{
    auto* action = new DelayTime();
    return autoreleaseIfInitialised(action, action->initWithDuration(seconds));
}

void DelayTime::update(double)
{
}

} // namespace eng
