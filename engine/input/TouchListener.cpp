/*
 * Makes touch listeners autoreleased, so a caller that keeps one unregistered must retain it.
 */
#include "engine/input/TouchListener.h"

namespace eng {

TouchListener* TouchListener::create()
{
    auto* listener = new TouchListener();
    listener->autorelease();
    return listener;
}

} // namespace eng
