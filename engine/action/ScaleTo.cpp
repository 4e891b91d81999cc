/*
 * Supplies PropertyTo with a node's scale: create() hands the duration and final scale to
 * initWithValue(), and the two overrides read and write it.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float seconds, float scale)
{
    auto* action = new ScaleTo();
    return autoreleaseIfInitialised(action, action->initWithValue(seconds, scale));
}

float ScaleTo::readProperty(const Node& target) const
{
    return target.getScale();
}

void ScaleTo::writeProperty(Node& target, float value) const
{
    target.setScale(value);
}

} // namespace eng
