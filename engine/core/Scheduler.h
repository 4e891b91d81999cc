#pragma once

#include <vector>

namespace eng {

class Node;

// Calls update(dt) once a frame on every node that scheduled it, while that node is running, in the
// order they were scheduled. Scheduling twice keeps one entry; unscheduling takes effect at once.
class Scheduler {
public:
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(const Node* node);
    bool isScheduled(const Node* node) const;
    void unscheduleAll();

    void update(float dt);

private:
    std::vector<Node*> nodes_;
    bool updating_ = false;
    bool dirty_ = false;
};

} // namespace eng
