#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/ColorLayer.h"

namespace eng {
class Event;
class Touch;
class TouchListener;
namespace ui {
class Widget;
}
} // namespace eng

// Base of every dialog, overlay, touch blocker and room view: a colour layer that swallows every touch
// beginning inside its bounds, so a full-window one is modal. Owned by its parent once added.
class BaseLayer : public eng::ColorLayer {
public:
    BaseLayer() = default;
    // Null when the colour layer cannot be initialised.
    static BaseLayer* create(const eng::Color4B& color);
    using eng::ColorLayer::init;
    // Sized to the window; registers the layer's touch listener.
    virtual bool init(const eng::Color4B& color);

    // Claims, and so swallows, a touch that claimsTouch says is the layer's.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Whether a touch beginning at the world point is the layer's: one inside its bounding box, never
    // while a scale of 0 on it or an ancestor shrinks it to nothing. Overrides answer without side
    // effects, since hosts ask it too.
    virtual bool claimsTouch(const eng::Vec2& location) const;

    // tap wiring: action runs when a touch on the widget ends there, unless GameManager::isTouch is set;
    // replaces the widget's earlier callback; a null widget is logged and skipped
    static void setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action);

    // touch hooks for the game scene's relay, empty here; points are world coordinates
    virtual void touch(const eng::Vec2& point);
    virtual void touchMoved(const eng::Vec2& point);
    virtual void touchEnded(const eng::Vec2& point);
    virtual void touchCanceled(const eng::Vec2& point);

protected:
    // Registered with the director's event dispatcher for the layer's lifetime, which holds it.
    eng::TouchListener* touchListener = nullptr;
};
