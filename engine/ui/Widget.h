#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace eng {
class Event;
class Touch;
class TouchListener;
} // namespace eng

namespace eng::ui {

// Base of the UI widgets: a node that reports the touches it takes to one callback. A widget claims a
// touch at "began" only while it is touch-enabled and enabled, it and all its ancestors are visible,
// and the point lies inside its content rectangle; opacity plays no part. Lifting the finger reports
// ENDED inside the rectangle and CANCELED outside it. Anchor (0.5, 0.5) and cascading opacity by default.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;

    Widget();
    static Widget* create();
    ~Widget() override;

    // touch
    // Replaces any earlier callback; installing one does not enable touch.
    void addTouchEventListener(TouchEventCallback callback);
    // Default false for the base widget, panels, images and texts. Turning it off during a touch the
    // widget holds lets that touch finish; the next one is refused.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Default true: a claimed touch does not reach the listeners after this widget.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // Default true; a disabled widget claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touch-enabled, enabled and visible through every ancestor.
    bool isTouchable() const;
    // Whether the world point lies in (0, 0, width, height) of this widget through its full transform;
    // never while a scale of 0 on the widget or an ancestor shrinks it to nothing.
    bool hitTest(const Vec2& worldPoint) const;
    // While a touch it claimed is down and the finger is inside.
    bool isHighlighted() const { return highlighted_; }

protected:
    // Lets a kind of widget update its own state before the event is reported, so that the callback
    // reads the new state. worldPoint is the touch's location.
    virtual void onTouchEvent(TouchEventType type, const Vec2& worldPoint);

private:
    // Whether a touch beginning at the point is this widget's to claim.
    bool claims(const Vec2& worldPoint) const;
    bool touchBegan(Touch* touch, Event* event);
    void touchMoved(Touch* touch, Event* event);
    void touchEnded(Touch* touch, Event* event);
    void touchCancelled(Touch* touch, Event* event);
    void report(TouchEventType type, const Vec2& worldPoint);

    TouchListener* listener_ = nullptr;  // made when touch is first enabled; retained
    TouchEventCallback callback_;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
};

} // namespace eng::ui
