/*
 * Reads the opacity when the action starts and sets each later value from that reading and the
 * progress.
 */
#include "engine/action/FadeTo.h"

#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float seconds, uint8_t opacity)
{
    auto* action = new FadeTo();
    return autoreleaseIfInitialised(action, action->initWithOpacity(seconds, opacity));
}

bool FadeTo::initWithOpacity(float seconds, uint8_t opacity)
{
    toOpacity_ = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Read here and not in create, so the fade begins from whatever opacity the target has by
    // then.
    fromOpacity_ = target->getOpacity();
}

// From 0 to 255, t = 0.5 gives 127.5, which is stored as 127.
void FadeTo::update(double t)
{
    // The conversion truncates; t stays within 0..1, so the value stays within 0..255.
    getTarget()->setOpacity(static_cast<uint8_t>(interpolate(fromOpacity_, toOpacity_, t)));
}

} // namespace eng
