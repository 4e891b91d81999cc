#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

// Base of the eases: it runs an inner action over the same time, handing it the eased progress. The
// ease retains its inner action.
class EaseRateAction : public FiniteTimeAction {
public:
    ~EaseRateAction() override;

    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

    float getRate() const { return rate_; }

protected:
    EaseRateAction() = default;
    // Fails, with a log line naming kind, for a null inner action or a rate that is not above 0.
    bool initWithAction(const char* kind, FiniteTimeAction* inner, float rate);
    // Maps progress 0..1 onto eased progress 0..1, with ease(1) exactly 1.
    virtual double ease(double t) const = 0;

private:
    FiniteTimeAction* inner_ = nullptr;
    float rate_ = 1.0f;
};

} // namespace eng
