#pragma once

#include "engine/action/EaseRateAction.h"

namespace eng {

// Eases an action in: slow at the start, fastest at the end. For progress t, t^rate.
class EaseIn : public EaseRateAction {
public:
    // Null, with a log line, for a null action or a rate not above 0.
    static EaseIn* create(FiniteTimeAction* action, float rate);

private:
    EaseIn() = default;
    double ease(double t) const override;
};

} // namespace eng
