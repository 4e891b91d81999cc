#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace eng {

class PhysicsBody;

// Two bodies that touch.
struct PhysicsContact {
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
};

// What the solver settled for a contact.
struct PhysicsContactPostSolve {
    float restitution = 0.0f;
    float friction = 0.0f;
};

// Callbacks for contacts between the bodies of one scene, registered with that scene's physics world,
// which retains it. Bodies here collide with nothing, so the callbacks are kept but never called.
class PhysicsContactListener : public Ref {
public:
    static PhysicsContactListener* create();

    // Returns whether the two bodies should collide.
    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&, const PhysicsContactPostSolve&)> onContactPostSolve;

private:
    PhysicsContactListener() = default;
};

} // namespace eng
