#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Event;
class Touch;
class TouchListener;
} // namespace eng
namespace Vantor {
class Scene;
}

// The touch relay of the game scene: a listener that does not swallow, so it sees every touch that no
// blocker above it took and passes it to the scene's touch hooks while the widgets still receive it.
// Owned by the scene it relays to, as a child.
class Interface : public eng::Layer {
public:
    static Interface* create();
    bool init() override;
    // Removes the listener from the dispatcher.
    ~Interface() override;

    // The scene whose hooks receive the touches; null relays nothing.
    void setScene(Vantor::Scene* target) { scene = target; }

    // Claims the touch only when a scene is set.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // A cancelled touch reaches neither the scene nor its top view.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    // Not retained: the scene is this relay's parent.
    Vantor::Scene* scene = nullptr;
    // Retained; registered with the dispatcher from init to the destructor.
    eng::TouchListener* listener = nullptr;
};
