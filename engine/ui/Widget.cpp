/*
 * Connects a node to touch dispatch. Enabling touch for the first time creates one listener, whose
 * lambdas lead to the private touch handlers; these update the highlight and hand an event type to
 * report, which runs onTouchEvent and then the callback. Only the beginning of a touch checks
 * whether the widget is touchable, so the later handlers report what they are given even if it has
 * since been disabled or hidden.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace eng::ui {

Widget::Widget()
{
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
}

Widget* Widget::create()
{
    return createObject<Widget>();
}

// The node's destructor takes the listener out of the dispatcher.
Widget::~Widget()
{
    if (listener_ != nullptr)
        listener_->release();
}

// touch

void Widget::addTouchEventListener(TouchEventCallback callback)
{
    callback_ = std::move(callback);
}

void Widget::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    // Disabling leaves the listener registered, since claims() reads the flag at each new touch;
    // enabling again reuses it instead of registering a second one.
    if (!enabled || listener_ != nullptr)
        return;
    listener_ = TouchListener::create();
    // This reference is the widget's own, given back in the destructor.
    listener_->retain();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
    listener_->wouldClaim = [this](const Vec2& location) { return claims(location); };
    listener_->onTouchMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
    listener_->onTouchCancelled = [this](Touch* touch, Event* event) { touchCancelled(touch, event); };
    Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setSwallowTouches(bool swallow)
{
    swallowTouches_ = swallow;
    if (listener_ != nullptr)
        listener_->setSwallowTouches(swallow);
}

bool Widget::isTouchable() const
{
    return touchEnabled_ && enabled_ && isVisibleInTree();
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    // A widget shrunk to nothing (a scale of 0 on it or on an ancestor) covers no point.
    const AffineTransform toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible())
        return false;
    const Size& size = getContentSize();
    // The point is brought into local space, so a rotated or scaled widget can still be tested
    // against a plain upright rectangle.
    return Rect{0.0f, 0.0f, size.width, size.height}.containsPoint(toWorld.inverse().apply(worldPoint));
}

void Widget::onTouchEvent(TouchEventType, const Vec2&)
{
}

bool Widget::claims(const Vec2& worldPoint) const
{
    // Shared by wouldClaim and touchBegan, so both give the same answer for a point.
    return isTouchable() && hitTest(worldPoint);
}

bool Widget::touchBegan(Touch* touch, Event*)
{
    if (!claims(touch->getLocation()))
        return false;
    // Set before the report, so that the callback already sees the widget highlighted.
    highlighted_ = true;
    report(TouchEventType::BEGAN, touch->getLocation());
    return true;
}

void Widget::touchMoved(Touch* touch, Event*)
{
    // Dragging off the widget clears the highlight and dragging back restores it; MOVED is
    // reported either way.
    highlighted_ = hitTest(touch->getLocation());
    report(TouchEventType::MOVED, touch->getLocation());
}

void Widget::touchEnded(Touch* touch, Event*)
{
    const bool inside = hitTest(touch->getLocation());
    highlighted_ = false;
    report(inside ? TouchEventType::ENDED : TouchEventType::CANCELED, touch->getLocation());
}

void Widget::touchCancelled(Touch* touch, Event*)
{
    highlighted_ = false;
    report(TouchEventType::CANCELED, touch->getLocation());
}

void Widget::report(TouchEventType type, const Vec2& worldPoint)
{
    // The callback may remove this widget or replace itself: keep both alive until it returns. The
    // release comes last, since it may destroy the widget.
    retain();
    onTouchEvent(type, worldPoint);
    if (const TouchEventCallback callback = callback_)
        callback(this, type);
    release();
}

} // namespace eng::ui
