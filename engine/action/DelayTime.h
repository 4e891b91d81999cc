#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

// Waits: the pause between the parts of a sequence.
class DelayTime : public FiniteTimeAction {
public:
    // seconds; 0 ends on the first step, so a call-back after it runs then
    static DelayTime* create(float seconds);

    void update(double t) override;

private:
    DelayTime() = default;
};

} // namespace eng
