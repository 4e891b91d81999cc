#pragma once

#include "engine/action/Action.h"

namespace eng {

// Base of the actions that run for a fixed time. It adds up the frame times and drives update(t) with
// the progress; sequences, eases and repeats drive their parts through update(t) alone.
class FiniteTimeAction : public Action {
public:
    void startWithTarget(Node* target) override;
    // The frame in which the elapsed time reaches the duration brings the action to its exact end.
    void step(float dt) override;
    bool isDone() const override { return done_; }

    // Sets the state at normalised time t in 0..1; 1 gives the exact end state. A double, so that a
    // part inside a sequence ends in the very frame whose elapsed time reaches it.
    virtual void update(double t) = 0;

    // seconds
    double getDuration() const { return duration_; }

protected:
    FiniteTimeAction() = default;
    // seconds; 0 or less completes on the first step
    bool initWithDuration(double seconds);
    // from at t = 0, exactly to from t = 1 on
    static double interpolate(double from, double to, double t);

private:
    double duration_ = 0.0;
    double elapsed_ = 0.0;  // double: 60 float frames of 1/60 s reach 1 s
    bool done_ = false;
};

} // namespace eng
