#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Base of every action. The action manager starts an action on its target, steps it by each frame's
// time and removes it once it is done; it retains the action meanwhile. An action object runs in one
// place at a time: on one node, or as a part of one sequence, ease or repeat.
class Action : public Ref {
public:
    // Remembers the target and reads the starting state from it.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds of the simulated clock.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called once when the action leaves its target, finished or stopped; the target is null after it.
    virtual void stop();

    // Null before the start and after stop().
    Node* getTarget() const { return target_; }

protected:
    Action() = default;
    // Whether the action still runs the start that gave startCount: a call-back inside it may stop it,
    // or stop it and start it anew.
    bool isStillRunning(unsigned long startCount) const { return target_ != nullptr && startCount_ == startCount; }
    unsigned long getStartCount() const { return startCount_; }

private:
    Node* target_ = nullptr;
    unsigned long startCount_ = 0;
};

} // namespace eng
