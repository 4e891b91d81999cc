/*
 * Keeps the target and counts the starts, so isStillRunning can tell a restarted action from the
 * run it was asked about.
 */
#include "engine/action/Action.h"

namespace eng {

void Action::startWithTarget(Node* target)
{
    target_ = target;
    ++startCount_;
}

void Action::stop()
{
    target_ = nullptr;
}

} // namespace eng
