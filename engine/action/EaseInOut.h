#pragma once

#include "engine/action/EaseRateAction.h"

namespace eng {

// Eases an action in and out: slow at both ends, half way at half time. For progress t,
// 0.5 (2t)^rate below one half, else 1 - 0.5 (2 - 2t)^rate.
class EaseInOut : public EaseRateAction {
public:
    // Null, with a log line, for a null action or a rate not above 0.
    static EaseInOut* create(FiniteTimeAction* action, float rate);

private:
    EaseInOut() = default;
    double ease(double t) const override;
};

} // namespace eng
