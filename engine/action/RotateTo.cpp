/*
 * Supplies PropertyTo with a node's rotation: create() hands the duration and final angle to
 * initWithValue(), and the two overrides read and write the angle.
 */
#include "engine/action/RotateTo.h"

#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float seconds, float degrees)
{
    auto* action = new RotateTo();
    return autoreleaseIfInitialised(action, action->initWithValue(seconds, degrees));
}

float RotateTo::readProperty(const Node& target) const
{
    return target.getRotation();
}

void RotateTo::writeProperty(Node& target, float value) const
{
    target.setRotation(value);
}

} // namespace eng
