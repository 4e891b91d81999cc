/*
 * Wraps an inner action and passes starts and stops on to it, but drives it through update alone,
 * so the inner action's own elapsed time is never advanced.
 */
#include "engine/action/EaseRateAction.h"

#include "engine/base/Log.h"

namespace eng {

EaseRateAction::~EaseRateAction()
{
    if (inner_ != nullptr)
        inner_->release();
}

bool EaseRateAction::initWithAction(const char* kind, FiniteTimeAction* inner, float rate)
{
    if (inner == nullptr) {
        log("%s::create: inner action is null", kind);
        return false;
    }
    // Written as a negation so that NaN is refused too.
    if (!(rate > 0.0f)) {
        log("%s::create: rate %f is not above 0", kind, static_cast<double>(rate));
        return false;
    }
    // Retained only after both checks, so a failed init leaves inner_ null and the destructor
    // releases nothing.
    inner->retain();
    inner_ = inner;
    rate_ = rate;
    return initWithDuration(inner->getDuration());
}

void EaseRateAction::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseRateAction::update(double t)
{
    inner_->update(ease(t));
}

void EaseRateAction::stop()
{
    // The target is null before a start and after a stop, so the inner action is stopped once per
    // start. This must come before the base call, which clears the target.
    if (getTarget() != nullptr)
        inner_->stop();
    FiniteTimeAction::stop();
}

} // namespace eng
