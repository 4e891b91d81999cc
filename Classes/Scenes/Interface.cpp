/*
 * Passes touch positions to the scene given to setScene. init registers one listener whose
 * callbacks lead to the onTouch methods, and the destructor unregisters it.
 */
#include "Scenes/Interface.h"

#include "Common/Scene.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

Interface* Interface::create()
{
    return eng::createObject<Interface>();
}

bool Interface::init()
{
    if (!eng::Layer::init())
        return false;
    // A scene set before init is dropped here, so setScene has to come after create.
    scene = nullptr;
    listener = eng::TouchListener::create();
    // Held here as well, so that the destructor can remove it even after the dispatcher let it go.
    listener->retain();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    // Uses the same test by which onTouchBegan claims a touch; change the two together.
    listener->wouldClaim = [this](const eng::Vec2&) { return scene != nullptr; };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener, this);
    return true;
}

Interface::~Interface()
{
    // Still null when the base layer's init failed, as the listener is made after it.
    if (listener == nullptr)
        return;
    // Unregister first: release gives up the reference that keeps the pointer usable.
    eng::Director::getInstance().getEventDispatcher().removeListener(listener);
    listener->release();
}

bool Interface::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (scene == nullptr)
        return false;
    scene->touch(touch->getLocation());
    return true;
}

void Interface::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    // Tested again because setScene may have set null since the touch began.
    if (scene != nullptr)
        scene->touchMoved(touch->getLocation());
}

void Interface::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    if (scene != nullptr)
        scene->touchEnded(touch->getLocation());
}

void Interface::onTouchCancelled(eng::Touch*, eng::Event*)
{
}
