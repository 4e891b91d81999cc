#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

// Base of the actions that take no time: they do their work once, when they are brought to their
// end, which is on their first step or when a sequence reaches them.
class InstantAction : public FiniteTimeAction {
public:
    void update(double t) final;

protected:
    InstantAction() = default;
    bool initInstant() { return initWithDuration(0.0); }
    virtual void execute() = 0;
};

} // namespace eng
