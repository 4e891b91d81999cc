#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace eng {

class Event;
class Node;
class Touch;

// A single-touch listener: it is offered each touch at "began" and, if it claims it, receives that
// touch's moved, ended and cancelled events. A claiming listener that swallows hides the touch from the
// listeners after it. The event dispatcher retains the listeners registered with it.
class TouchListener : public Ref {
public:
    static TouchListener* create();

    // Default false.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    // A disabled listener receives nothing, not even the rest of a touch it claimed. Default true.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The node whose place in the scene graph orders this listener; null while not registered.
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

    // Returns whether the listener claims the touch; an unset began claims nothing.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    // Whether onTouchBegan would claim a touch beginning at the world point, answered without side
    // effects, so that a host can ask what a tap would reach; it must agree with onTouchBegan. Unset:
    // the listener counts as claiming every touch.
    std::function<bool(const Vec2&)> wouldClaim;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    TouchListener() = default;

    Node* node_ = nullptr;
    bool swallowTouches_ = false;
    bool enabled_ = true;
};

} // namespace eng
