#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Base of every action. The action manager starts an action on its target, steps it by each frame's
// time and removes it once it is done. Actions that ease or chain others work on normalised time
// through update(t).
class Action : public Ref {
public:
    // Remembers the target and reads the starting state from it.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds of the simulated clock.
    virtual void step(float dt) = 0;
    // Sets the state at normalised time t in 0..1; 1 gives the exact end state.
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    // Called once when the action leaves its target, finished or stopped.
    virtual void stop();

    Node* getTarget() const { return target_; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
};

} // namespace eng
