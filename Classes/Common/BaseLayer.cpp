#include "Common/BaseLayer.h"

#include "Manager/GameManager.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/ui/Widget.h"

BaseLayer* BaseLayer::create(const eng::Color4B& color)
{
    auto* layer = new BaseLayer();
    return eng::autoreleaseIfInitialised(layer, layer->init(color));
}

bool BaseLayer::init(const eng::Color4B& color)
{
    if (!initWithColor(color))
        return false;
    touchListener = eng::TouchListener::create();
    touchListener->setSwallowTouches(true);
    // Bound to the virtual handlers, so that subclasses' overrides receive the touches.
    touchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    touchListener->wouldClaim = [this](const eng::Vec2& location) { return claimsTouch(location); };
    touchListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    touchListener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    touchListener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
        onTouchCancelled(touch, event);
    };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

bool BaseLayer::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    return claimsTouch(touch->getLocation());
}

bool BaseLayer::claimsTouch(const eng::Vec2& location) const
{
    if (!getNodeToWorldTransform().isInvertible())
        return false;
    // The bounding box is in the parent's coordinates, so the touch is taken there too: a layer nested
    // in a moved parent (the item bar in the header, a room view in the view container) claims its own
    // area on the screen, not the area its position would have at the screen's origin.
    const eng::Node* parent = getParent();
    return getBoundingBox().containsPoint(parent != nullptr ? parent->convertToNodeSpace(location) : location);
}

void BaseLayer::setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action)
{
    if (widget == nullptr) {
        // The layout that lacks it was named when the widget was looked up.
        eng::log("BaseLayer::setWidgetEvent: no widget to bind; the tap is left out");
        return;
    }
    widget->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED && !GameManager::isTouch)
            action();
    });
}

void BaseLayer::touch(const eng::Vec2&)
{
}

void BaseLayer::touchMoved(const eng::Vec2&)
{
}

void BaseLayer::touchEnded(const eng::Vec2&)
{
}

void BaseLayer::touchCanceled(const eng::Vec2&)
{
}
