#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Event;
class Touch;

// A full-window node whose position places its lower left corner. Its touch handlers do nothing until
// a subclass overrides them and binds them to a touch listener.
class Layer : public Node {
public:
    Layer() = default;
    static Layer* create();
    bool init() override;

    // touch: began returns whether the layer claims the touch
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

};

} // namespace eng
