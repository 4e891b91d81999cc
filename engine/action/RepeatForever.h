#pragma once

#include "engine/action/Action.h"

namespace eng {

class FiniteTimeAction;

// Runs an action over and over until it is stopped. The time a lap overshoots in its last frame
// counts towards the next lap, so the period does not drift; laps shorter than a frame all run in that
// frame, and a lap of no length runs once a frame. It retains the inner action.
class RepeatForever : public Action {
public:
    // Null, with a log line, for a null action.
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    RepeatForever() = default;
    bool init(FiniteTimeAction* action);
    // Brings the lap to its end and starts the next; false when that stopped the run of this action.
    bool finishLap(unsigned long run);

    FiniteTimeAction* inner_ = nullptr;
    double lapElapsed_ = 0.0;  // seconds into the current lap
};

} // namespace eng
