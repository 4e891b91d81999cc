#pragma once

#include "engine/scene/Node.h"

namespace eng {

class PhysicsWorld;

// The root of what the director shows; sized to the window. A scene made with physics owns a world
// that the director steps every frame.
class Scene : public Node {
public:
    Scene() = default;
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();
    ~Scene() override;

    // Null for a scene made without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_; }


private:
    PhysicsWorld* physicsWorld_ = nullptr;
};

} // namespace eng
