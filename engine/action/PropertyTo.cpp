/*
 * Reads the start value once through readProperty, then writes interpolated values through
 * writeProperty, so a subclass supplies only the access to its property.
 */
#include "engine/action/PropertyTo.h"

#include "engine/scene/Node.h"

namespace eng {

bool PropertyTo::initWithValue(float seconds, float value)
{
    toValue_ = value;
    return initWithDuration(seconds);
}

void PropertyTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    fromValue_ = readProperty(*target);
}

void PropertyTo::update(double t)
{
    writeProperty(*getTarget(), static_cast<float>(interpolate(fromValue_, toValue_, t)));
}

} // namespace eng
