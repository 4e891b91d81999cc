/*
 * A FadeTo whose end opacity is fixed at 255.
 */
#include "engine/action/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float seconds)
{
    auto* action = new FadeIn();
    return autoreleaseIfInitialised(action, action->initWithOpacity(seconds, 255));
}

} // namespace eng
