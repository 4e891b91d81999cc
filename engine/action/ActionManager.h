#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs every action of every node on the frame clock. It retains the actions, not their targets: a
// node's destructor removes its actions. Actions of a node that is not running wait, and an action
// added during a frame takes its first step in the next frame.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on target at once (it reads its starting state now). An action that is
    // already running, on this target or another, is refused with an assertion.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Whether an action runs on root or on a node below it.
    bool hasRunningActionsUnder(const Node* root) const;

    // One frame: steps every action added before this frame on a running target, in start order.
    void update(float dt, unsigned long frameIndex);

private:
    struct Entry {
        Action* action;
        Node* target;
        unsigned long addedInFrame;
        bool removed;
    };

    void compact();

    std::vector<Entry> entries_;
    bool stepping_ = false;
};

} // namespace eng
