#include "engine/action/InstantAction.h"

namespace eng {

void InstantAction::update(double)
{
    // Nothing drives an action of no length to any t but its end.
    execute();
}

} // namespace eng
