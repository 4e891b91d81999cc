/*
 * Makes autoreleased contact listeners whose callbacks start out unset.
 */
#include "engine/physics/PhysicsContactListener.h"

namespace eng {

PhysicsContactListener* PhysicsContactListener::create()
{
    auto* listener = new PhysicsContactListener();
    listener->autorelease();
    return listener;
}

} // namespace eng
