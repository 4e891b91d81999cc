/*
 * Drives an inner action lap after lap, carrying leftover frame time from one lap into the next.
 * startWithTarget() resets the lap clock, step() adds frame time to it, and finishLap() ends one
 * lap and begins another. The start count read at the top of step() reveals whether a call-back
 * ended the run.
 */
#include "engine/action/RepeatForever.h"

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    auto* repeat = new RepeatForever();
    return autoreleaseIfInitialised(repeat, repeat->init(action));
}

bool RepeatForever::init(FiniteTimeAction* action)
{
    if (action == nullptr) {
        log("RepeatForever::create: action is null");
        return false;
    }
    action->retain();
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever()
{
    if (inner_ != nullptr)
        inner_->release();
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    lapElapsed_ = 0.0;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    const double lapSeconds = inner_->getDuration();
    const unsigned long run = getStartCount();
    // Without this branch a zero length would keep the loop below from ever ending.
    if (lapSeconds <= 0.0) {
        finishLap(run);
        return;
    }
    lapElapsed_ += dt;
    // With laps of 0.5 s and 1.2 s on the clock, two laps finish and 0.2 s remains, so the inner
    // action is updated to 0.4.
    while (lapElapsed_ >= lapSeconds) {
        if (!finishLap(run))
            return;
        lapElapsed_ -= lapSeconds;
    }
    inner_->update(lapElapsed_ / lapSeconds);
}

bool RepeatForever::finishLap(unsigned long run)
{
    inner_->update(1.0);
    // A call-back of the lap may have stopped this action, and with it the lap.
    if (!isStillRunning(run))
        return false;
    inner_->stop();
    inner_->startWithTarget(getTarget());
    return true;
}

void RepeatForever::stop()
{
    if (getTarget() != nullptr)
        inner_->stop();
    Action::stop();
}

} // namespace eng
