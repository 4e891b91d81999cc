#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/physics/PhysicsContactListener.h"

namespace eng {

class PhysicsBody;
class Scene;

// The physics of one scene: gravity and a simulation speed applied to every body of a node inside the
// scene. Bodies collide with nothing here; the world only integrates their motion.
class PhysicsWorld {
public:
    static constexpr float DEFAULT_GRAVITY_Y = -98.0f;

    explicit PhysicsWorld(Scene* scene) : scene_(scene) {}

    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    // 1 is real time; 0.75 runs the simulation at three quarters of the frame time.
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }

    // Semi-implicit Euler over dt x speed for every dynamic body in the scene: velocity first, then the
    // node's position.
    void step(float dt);

    // contact listeners: retained until removed or until the scene goes
    void addContactListener(PhysicsContactListener* listener);
    void removeContactListener(PhysicsContactListener* listener);
    const Vector<PhysicsContactListener*>& getContactListeners() const { return contactListeners_; }

private:
    Scene* scene_;
    Vec2 gravity_{0.0f, DEFAULT_GRAVITY_Y};
    float speed_ = 1.0f;
    Vector<PhysicsContactListener*> contactListeners_;
};

} // namespace eng
