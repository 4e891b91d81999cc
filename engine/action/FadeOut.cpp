/*
 * A FadeTo whose end opacity is fixed at 0.
 */
#include "engine/action/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float seconds)
{
    auto* action = new FadeOut();
    return autoreleaseIfInitialised(action, action->initWithOpacity(seconds, 0));
}

} // namespace eng
