#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target)
{
    ENG_ASSERT(action != nullptr && target != nullptr, "addAction: action or target is null");
    if (action == nullptr || target == nullptr)
        return;
    // Starting an action again while it runs would restart it under its own entry.
    const bool running = std::any_of(entries_.begin(), entries_.end(), [action](const Entry& entry) {
        return entry.action == action && !entry.removed;
    });
    ENG_ASSERT(!running, "addAction: the action is already running");
    if (running)
        return;
    action->retain();
    entries_.push_back({action, target, Director::getInstance().getFrameIndex(), false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    for (Entry& entry : entries_) {
        if (entry.action == action && !entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    for (Entry& entry : entries_) {
        if (entry.target == target && !entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    compact();
}

void ActionManager::removeAllActions()
{
    for (Entry& entry : entries_) {
        if (!entry.removed) {
            entry.removed = true;
            entry.action->stop();
        }
    }
    compact();
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [target](const Entry& entry) {
        return entry.target == target && !entry.removed;
    }));
}

bool ActionManager::hasRunningActionsUnder(const Node* root) const
{
    return std::any_of(entries_.begin(), entries_.end(), [root](const Entry& entry) {
        if (entry.removed)
            return false;
        for (const Node* node = entry.target; node != nullptr; node = node->getParent()) {
            if (node == root)
                return true;
        }
        return false;
    });
}

void ActionManager::update(float dt, unsigned long frameIndex)
{
    stepping_ = true;
    // Entries added while stepping go to the end and are skipped by their frame index; indices stay
    // valid because nothing is erased until the loop is over.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].addedInFrame == frameIndex || !entries_[i].target->isRunning())
            continue;
        Node* target = entries_[i].target;
        Action* action = entries_[i].action;
        // A call-back may remove the target; keep both alive until the step returns.
        target->retain();
        action->retain();
        action->step(dt);
        if (!entries_[i].removed && action->isDone()) {
            entries_[i].removed = true;
            action->stop();
        }
        action->release();
        target->release();
    }
    stepping_ = false;
    compact();
}

void ActionManager::compact()
{
    if (stepping_)
        return;
    std::vector<Action*> finished;
    auto kept = std::remove_if(entries_.begin(), entries_.end(), [&finished](const Entry& entry) {
        if (entry.removed)
            finished.push_back(entry.action);
        return entry.removed;
    });
    entries_.erase(kept, entries_.end());
    // Released after the list is consistent: an action's destruction may release nodes that remove
    // further actions.
    for (Action* action : finished)
        action->release();
}

} // namespace eng
