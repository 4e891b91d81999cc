/*
 * Builds autoreleased circle bodies; mass stays 1 until setMass, whatever the radius and density.
 */
#include "engine/physics/PhysicsBody.h"

namespace eng {

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    auto* body = new PhysicsBody();
    body->radius_ = radius;
    body->material_ = material;
    body->offset_ = offset;
    body->autorelease();
    return body;
}

} // namespace eng
