/*
 * Turns raw touch input into callbacks on the registered listeners, one touch at a time. A began
 * creates touch_ and offers it down the sorted listeners, and those that claim it go into
 * claimants_; later phases go to claimants_ alone, and finishTouch() ends the touch. Callbacks may
 * add, remove or clear listeners, so the loops walk copies, test each listener again just before
 * calling it, and stop once touch_ is no longer the touch they started with.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

// The single finger of a phone that the game treats as one touch at a time.
constexpr int FINGER_ID = 0;

using DrawingIndex = std::unordered_map<const Node*, long>;

// Numbers the tree in drawing order: children with z < 0, the node, then the other children.
void indexDrawingOrder(const Node* node, DrawingIndex& index, long& next)
{
    const Vector<Node*>& children = node->getChildren();
    auto child = children.begin();
    // Both loops share one iterator, so the children must already be sorted by ascending local z.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        indexDrawingOrder(*child, index, next);
    // A higher number means drawn later. With children at z -1 and z 0, the first gets 0, this
    // node 1 and the second 2.
    index[node] = next++;
    for (; child != children.end(); ++child)
        indexDrawingOrder(*child, index, next);
}

// A running node outside the running scene's tree (a stencil, which has no parent) comes last.
long drawingIndexOf(const Node* node, const DrawingIndex& index)
{
    const auto found = index.find(node);
    return found != index.end() ? found->second : -1;
}

bool canReceive(const TouchListener* listener)
{
    // removeListener() sets the node to null, so registration has to be tested before the node is
    // used.
    return listener->isRegistered() && listener->isEnabled() && listener->getNode()->isRunning();
}

bool isFading()
{
    return Director::getInstance().isInTransition();
}

const char* phaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::BEGAN:
        return "began";
    case TouchPhase::MOVED:
        return "moved";
    case TouchPhase::ENDED:
        return "ended";
    case TouchPhase::CANCELLED:
        return "cancelled";
    }
    return "?";
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    // Listeners may outlive the dispatcher through other references; this leaves them unregistered
    // and releases a touch still down.
    removeAllListeners();
}

// listeners

void EventDispatcher::addListenerWithSceneGraphPriority(TouchListener* listener, Node* node)
{
    ENG_ASSERT(listener != nullptr && node != nullptr, "addListenerWithSceneGraphPriority: null listener or node");
    if (listener == nullptr || node == nullptr)
        return;
    ENG_ASSERT(!listener->isRegistered(), "addListenerWithSceneGraphPriority: listener already registered");
    if (listener->isRegistered())
        return;
    // A set node_ marks the listener as registered, which is what keeps it from being added twice.
    listener->node_ = node;
    listeners_.pushBack(listener);
}

void EventDispatcher::removeListener(TouchListener* listener)
{
    if (listener == nullptr || !listener->isRegistered())
        return;
    // Cleared first, so a delivery loop still holding this listener in its copy fails canReceive()
    // and skips it.
    listener->node_ = nullptr;
    claimants_.eraseObject(listener);
    listeners_.eraseObject(listener);  // may be the last reference
}

void EventDispatcher::removeListenersForNode(const Node* node)
{
    if (listeners_.empty())
        return;
    // Collected first, because removeListener() erases from listeners_ and would disturb a loop
    // running over it.
    std::vector<TouchListener*> ofNode;
    for (TouchListener* listener : listeners_) {
        if (listener->getNode() == node)
            ofNode.push_back(listener);
    }
    for (TouchListener* listener : ofNode)
        removeListener(listener);
}

void EventDispatcher::removeAllListeners()
{
    for (TouchListener* listener : listeners_)
        listener->node_ = nullptr;
    claimants_.clear();
    listeners_.clear();
    // Sets touch_ to null, which tells a delivery loop further up the call stack to stop.
    finishTouch();
    queue_.clear();
}

// input

void EventDispatcher::dispatchTouch(TouchPhase phase, const Vec2& location)
{
    // Input raised by a callback waits for the next frame, so one touch is delivered at a time.
    if (dispatching_) {
        queueTouch(phase, location);
        return;
    }
    dispatching_ = true;
    if (phase == TouchPhase::BEGAN)
        beginTouch(location);
    else
        continueTouch(phase, location);
    dispatching_ = false;
}

void EventDispatcher::tap(float x, float y)
{
    // Called from inside a touch callback, both halves are queued in this order for the next
    // frame.
    touchBegan(x, y);
    touchEnded(x, y);
}

void EventDispatcher::queueTouch(TouchPhase phase, const Vec2& location)
{
    queue_.push_back({phase, location});
}

void EventDispatcher::deliverQueuedTouches()
{
    std::vector<QueuedTouch> pending;
    // Swapped out so that touches queued by callbacks during this delivery go into the emptied
    // queue_ and wait a frame, instead of growing the vector being walked.
    pending.swap(queue_);
    for (const QueuedTouch& queued : pending)
        dispatchTouch(queued.phase, queued.location);
}

void EventDispatcher::beginTouch(const Vec2& location)
{
    if (touch_ != nullptr) {
        log("EventDispatcher: touch began at (%.1f, %.1f) while another is down; the earlier one is cancelled",
            location.x, location.y);
        // The earlier claimants hear the cancel before the new touch exists, so their began is
        // still matched by an end.
        deliverToClaimants(TouchPhase::CANCELLED);
        finishTouch();
    }
    touch_ = Touch::create(FINGER_ID, location);
    // create() returns an autoreleased touch, and the pool is drained at the end of a frame. This
    // reference keeps it until finishTouch(), however many frames the finger stays down.
    touch_->retain();
    offerToListeners();
}

void EventDispatcher::continueTouch(TouchPhase phase, const Vec2& location)
{
    if (touch_ == nullptr) {
        log("EventDispatcher: touch %s at (%.1f, %.1f) with no touch down; ignored", phaseName(phase), location.x,
            location.y);
        return;
    }
    // Updated during a fade too, so a claimant that is cancelled then sees the latest point.
    touch_->setLocation(location);
    // While a fade holds touches back a move reaches no one, and a touch claimed before the fade that
    // ends meanwhile ends as cancelled, so that no claimant is left holding it.
    if (!isFading())
        deliverToClaimants(phase);
    else if (phase != TouchPhase::MOVED)
        deliverToClaimants(TouchPhase::CANCELLED);
    if (phase != TouchPhase::MOVED)
        finishTouch();
}

void EventDispatcher::offerToListeners()
{
    // The touch stays down with no claimants, so its later moves and end are accepted quietly and
    // reach no one, even if the fade is over by then.
    if (isFading())
        return;
    Touch* touch = touch_;
    // The order is fixed before the first callback: a listener added by one is not offered this
    // touch, while one removed or disabled meanwhile is skipped by canReceive().
    for (TouchListener* listener : listenersInDispatchOrder()) {
        if (!canReceive(listener) || !listener->onTouchBegan)
            continue;
        Event event(listener->getNode());
        const auto began = listener->onTouchBegan;  // a copy: the callback may replace itself
        const bool claimed = began(touch, &event);
        if (touch_ != touch)
            return;  // the dispatcher was cleared from inside the callback
        if (!claimed)
            continue;
        // A listener removed inside its own began still swallows, but hears nothing more.
        if (listener->isRegistered())
            claimants_.pushBack(listener);
        // Without swallowing, the offer goes on, so several listeners can claim the same touch.
        if (listener->isSwallowTouches())
            return;
    }
}

bool EventDispatcher::isHoldingTouchesBack() const
{
    return isFading();
}

std::vector<Vector<TouchListener*>> EventDispatcher::getClaimantsAt(const std::vector<Vec2>& locations,
                                                                    const ListenerFilter& passOver) const
{
    std::vector<Vector<TouchListener*>> reached(locations.size());
    if (isFading())
        return reached;
    const Vector<TouchListener*> ordered = listenersInDispatchOrder();
    for (size_t i = 0; i < locations.size(); ++i) {
        for (TouchListener* listener : ordered) {
            // A listener without wouldClaim counts as claiming every point. If A, B and C would
            // all claim and only B swallows, the result is A and B.
            if (!listener->onTouchBegan || (passOver && passOver(*listener)) ||
                (listener->wouldClaim && !listener->wouldClaim(locations[i])))
                continue;
            reached[i].pushBack(listener);
            if (listener->isSwallowTouches())
                break;
        }
    }
    return reached;
}

void EventDispatcher::deliverToClaimants(TouchPhase phase)
{
    Touch* touch = touch_;
    // A copy, since a callback that removes a listener changes claimants_ during the loop.
    const Vector<TouchListener*> claimants = claimants_;
    for (TouchListener* listener : claimants) {
        if (!canReceive(listener))
            continue;
        // Copied like the began callback, so a listener may replace or clear its own callbacks
        // while one runs.
        const auto callback = phase == TouchPhase::MOVED   ? listener->onTouchMoved
                              : phase == TouchPhase::ENDED ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (!callback)
            continue;
        Event event(listener->getNode());
        callback(touch, &event);
        if (touch_ != touch)
            return;
    }
}

void EventDispatcher::finishTouch()
{
    claimants_.clear();
    if (touch_ == nullptr)
        return;
    Touch* touch = touch_;
    // Cleared before the release, so touch_ does not point at a touch that may be destroyed by it.
    touch_ = nullptr;
    touch->release();
}

Vector<TouchListener*> EventDispatcher::listenersInDispatchOrder() const
{
    struct Candidate {
        TouchListener* listener;
        float globalZOrder;
        long drawingIndex;
    };
    DrawingIndex index;
    long next = 0;
    // With no running scene the index stays empty and all nodes get -1, leaving global z and then
    // registration order to decide.
    if (const Scene* scene = Director::getInstance().getRunningScene())
        indexDrawingOrder(scene, index, next);

    std::vector<Candidate> candidates;
    for (TouchListener* listener : listeners_) {
        if (canReceive(listener)) {
            const Node* node = listener->getNode();
            candidates.push_back({listener, node->getGlobalZOrder(), drawingIndexOf(node, index)});
        }
    }
    // Stable: listeners of one node keep their order of registration.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& left, const Candidate& right) {
        // Global z outranks the tree: a node with global z 1 and index 0 comes before nodes with
        // global z 0 and indices 5 and 2, which follow in that order.
        if (left.globalZOrder != right.globalZOrder)
            return left.globalZOrder > right.globalZOrder;
        return left.drawingIndex > right.drawingIndex;
    });
    Vector<TouchListener*> ordered;
    for (const Candidate& candidate : candidates)
        ordered.pushBack(candidate.listener);
    return ordered;
}

} // namespace eng
