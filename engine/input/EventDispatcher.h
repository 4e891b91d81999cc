#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/input/TouchListener.h"

namespace eng {

class Node;
class Touch;

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

// Delivers the single touch to the registered listeners. At "began" the listeners whose node is running
// are offered the touch in order: higher global z of the node first, then the reverse of drawing order
// (children with local z >= 0 before their parent, higher local z and later siblings first, children
// with z < 0 after their parent). A node's visibility plays no part. While the director runs a fade,
// touches are held back: a touch that begins is offered to no one and a move reaches no one, and a
// touch claimed before the fade that is released meanwhile reaches its claimants as cancelled. Every
// claimed touch thus ends as ended or cancelled. The director owns the one instance.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // listeners
    // Orders the listener by node's place in the scene graph; the listener lives until it is removed or
    // the node is destroyed. A listener can be registered once.
    void addListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
    // Safe from inside any callback, and for a listener that is not registered.
    void removeListener(TouchListener* listener);
    void removeListenersForNode(const Node* node);
    // Also forgets the touch in progress and the queued input.
    void removeAllListeners();
    size_t getListenerCount() const { return listeners_.size(); }

    // input delivered now; x and y are world coordinates in design points
    void dispatchTouch(TouchPhase phase, const Vec2& location);
    void touchBegan(float x, float y) { dispatchTouch(TouchPhase::BEGAN, {x, y}); }
    void touchMoved(float x, float y) { dispatchTouch(TouchPhase::MOVED, {x, y}); }
    void touchEnded(float x, float y) { dispatchTouch(TouchPhase::ENDED, {x, y}); }
    void touchCancelled(float x, float y) { dispatchTouch(TouchPhase::CANCELLED, {x, y}); }
    // Began and ended at the same point.
    void tap(float x, float y);

    // input delivered at the start of the next frame, in the order queued
    void queueTouch(TouchPhase phase, const Vec2& location);
    void deliverQueuedTouches();
    size_t getQueuedTouchCount() const { return queue_.size(); }

    // The finger that is down, or null.
    Touch* getCurrentTouch() const { return touch_; }
    // The listeners that claimed the touch in progress, in order of claim.
    const Vector<TouchListener*>& getClaimants() const { return claimants_; }
    // While the director runs a fade.
    bool isHoldingTouchesBack() const;
    // For each point, the listeners that a touch beginning there would reach now, in the order they
    // would be offered it, up to and with the first that swallows; none while touches are held back.
    // Asked through the listeners' wouldClaim: nothing is delivered. A listener for which passOver
    // answers true counts as absent, so the answer tells what lies under it.
    using ListenerFilter = std::function<bool(const TouchListener&)>;
    std::vector<Vector<TouchListener*>> getClaimantsAt(const std::vector<Vec2>& locations,
                                                       const ListenerFilter& passOver = nullptr) const;

private:
    struct QueuedTouch {
        TouchPhase phase;
        Vec2 location;
    };

    void beginTouch(const Vec2& location);
    void continueTouch(TouchPhase phase, const Vec2& location);
    void offerToListeners();
    void deliverToClaimants(TouchPhase phase);
    void finishTouch();
    Vector<TouchListener*> listenersInDispatchOrder() const;

    Vector<TouchListener*> listeners_;  // in order of registration
    Vector<TouchListener*> claimants_;  // of the touch in progress, in order of claim
    Touch* touch_ = nullptr;
    std::vector<QueuedTouch> queue_;
    bool dispatching_ = false;
};

} // namespace eng
