/*
 * Keeps plain pointers to the scheduled nodes and updates them by index. Since update() may be
 * walking the list when a callback unschedules a node, entries are then set to null and swept out
 * after the loop. The list holds no reference, so a node must be unscheduled before it is
 * destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace eng {

void Scheduler::scheduleUpdate(Node* node)
{
    if (!isScheduled(node))
        nodes_.push_back(node);
}

void Scheduler::unscheduleUpdate(const Node* node)
{
    auto it = std::find(nodes_.begin(), nodes_.end(), node);
    if (it == nodes_.end())
        return;
    if (updating_) {
        *it = nullptr;
        dirty_ = true;
    } else {
        nodes_.erase(it);
    }
}

bool Scheduler::isScheduled(const Node* node) const
{
    return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
}

void Scheduler::unscheduleAll()
{
    if (updating_) {
        std::fill(nodes_.begin(), nodes_.end(), nullptr);
        dirty_ = true;
    } else {
        nodes_.clear();
    }
}

void Scheduler::update(float dt)
{
    updating_ = true;
    // Nodes scheduled during this loop are appended and get their first update next frame.
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = nodes_[i];
        if (node == nullptr || !node->isRunning())
            continue;
        // Keeps the node alive until its update() returns, even if that call drops the last other
        // reference.
        node->retain();
        node->update(dt);
        node->release();
    }
    updating_ = false;
    if (dirty_) {
        nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
        dirty_ = false;
    }
}

} // namespace eng
