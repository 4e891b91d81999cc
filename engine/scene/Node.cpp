#include "engine/scene/Node.h"

#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/PhysicsBody.h"

namespace eng {
namespace {

unsigned long nextOrderOfArrival()
{
    static unsigned long counter = 0;
    return ++counter;
}

} // namespace

Node* Node::create()
{
    return createObject<Node>();
}

Node::Node() = default;

bool Node::init()
{
    return true;
}

Node::~Node()
{
    Director& director = Director::getInstance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleUpdate(this);
    director.getEventDispatcher().removeListenersForNode(this);
    for (Node* child : children_)
        child->parent_ = nullptr;
    if (physicsBody_ != nullptr) {
        physicsBody_->setNode(nullptr);
        physicsBody_->release();
    }
}

// children

void Node::addChild(Node* child)
{
    addChild(child, child != nullptr ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    ENG_ASSERT(child != nullptr, "addChild: child is null");
    ENG_ASSERT(child == nullptr || child->parent_ == nullptr, "addChild: child already has a parent");
    if (child == nullptr || child->parent_ != nullptr)
        return;
    insertChild(child, localZOrder);
    if (running_)
        child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child != nullptr)
        child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child != nullptr)
        child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder)
{
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.pushBack(child);
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Keep the child alive through its own exit and cleanup; the last release may destroy it.
    child->retain();
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    child->parent_ = nullptr;
    children_.eraseObject(child);
    child->release();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_ != nullptr)
        parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildren()
{
    while (!children_.empty())
        detachChild(children_.back(), true);
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : getChildren()) {
        if (child->name_ == name)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : getChildren()) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

const Vector<Node*>& Node::getChildren() const
{
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const
{
    if (!childrenDirty_)
        return;
    children_.stableSort([](const Node* left, const Node* right) {
        if (left->localZOrder_ != right->localZOrder_)
            return left->localZOrder_ < right->localZOrder_;
        return left->orderOfArrival_ < right->orderOfArrival_;
    });
    childrenDirty_ = false;
}

void Node::setLocalZOrder(int localZOrder)
{
    if (localZOrder == localZOrder_)
        return;
    localZOrder_ = localZOrder;
    if (parent_ != nullptr) {
        orderOfArrival_ = nextOrderOfArrival();
        parent_->childrenDirty_ = true;
    }
}

// transform

void Node::setPosition(const Vec2& position)
{
    position_ = position;
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 translation = position_;
    if (ignoreAnchorPointForPosition_)
        translation += anchor;
    const double radians = static_cast<double>(rotation_) * 3.14159265358979323846 / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    // translate(position) * rotate(clockwise) * scale * translate(-anchor)
    AffineTransform transform;
    transform.a = cosine * scale_;
    transform.b = -sine * scale_;
    transform.c = sine * scale_;
    transform.d = cosine * scale_;
    transform.tx = translation.x - (transform.a * anchor.x + transform.c * anchor.y);
    transform.ty = translation.y - (transform.b * anchor.x + transform.d * anchor.y);
    return transform;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_)
        transform = ancestor->getNodeToParentTransform() * transform;
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect{0.0f, 0.0f, contentSize_.width, contentSize_.height});
}

// appearance

uint8_t Node::getDisplayedOpacity() const
{
    if (parent_ == nullptr || !parent_->cascadeOpacity_)
        return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

bool Node::isVisibleInTree() const
{
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_)
            return false;
    }
    return true;
}

// running state

void Node::onEnter()
{
    running_ = true;
    // Copy: a child's onEnter may add or remove siblings.
    const Vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onExit()
{
    running_ = false;
    const Vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this && child->running_)
            child->onExit();
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleUpdate();
    const Vector<Node*> children = getChildren();
    for (Node* child : children)
        child->cleanup();
}

// actions

Action* Node::runAction(Action* action)
{
    ENG_ASSERT(action != nullptr, "runAction: action is null");
    if (action == nullptr)
        return nullptr;
    Director::getInstance().getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions()
{
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    Director::getInstance().getActionManager().removeAction(action);
}

size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// update

void Node::scheduleUpdate()
{
    Director::getInstance().getScheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate()
{
    Director::getInstance().getScheduler().unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const
{
    return Director::getInstance().getScheduler().isScheduled(this);
}

void Node::update(float)
{
}

// physics

void Node::setPhysicsBody(PhysicsBody* body)
{
    if (body == physicsBody_)
        return;
    if (body != nullptr) {
        body->retain();
        body->setNode(this);
    }
    if (physicsBody_ != nullptr) {
        physicsBody_->setNode(nullptr);
        physicsBody_->release();
    }
    physicsBody_ = body;
}

} // namespace eng
