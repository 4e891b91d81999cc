#include "engine/action/Action.h"

namespace eng {

void Action::startWithTarget(Node* target)
{
    target_ = target;
}

void Action::stop()
{
    target_ = nullptr;
}

} // namespace eng
