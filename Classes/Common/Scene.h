#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace Vantor {

// Base of every screen layer (title, game, clear): an engine layer with the touch hooks through which
// the game scene's touch relay passes touches on. The screen's engine scene owns its instance.
class Scene : public eng::Layer {
public:
    Scene() = default;
    ~Scene() override;

    // touch hooks, empty here; points are world coordinates
    virtual void touch(const eng::Vec2& point);
    virtual void touchMoved(const eng::Vec2& point);
    virtual void touchEnded(const eng::Vec2& point);
    virtual void touchCancelled(const eng::Vec2& point);
    // the same with the id of the touch; the relay passes points only, so nothing calls these yet
    virtual void touch(const eng::Vec2& point, int touchId);
    virtual void touchMoved(const eng::Vec2& point, int touchId);
    virtual void touchEnded(const eng::Vec2& point, int touchId);
    virtual void touchCancelled(const eng::Vec2& point, int touchId);
};

} // namespace Vantor
