#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace eng {

class Node;

struct PhysicsMaterial {
    float density = 0.0f;
    float restitution = 0.0f;
    float friction = 0.0f;
};

// A rigid body attached to one node (the node retains it). Only circles are needed; the shape and
// material are kept as given.
class PhysicsBody : public Ref {
public:
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {},
                                     const Vec2& offset = Vec2::ZERO);

    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    bool isDynamic() const { return dynamic_; }
    void setGravityEnabled(bool enabled) { gravityEnabled_ = enabled; }
    bool isGravityEnabled() const { return gravityEnabled_; }
    void setMass(float mass) { mass_ = mass; }
    float getMass() const { return mass_; }
    // points per second
    void setVelocity(const Vec2& velocity) { velocity_ = velocity; }
    const Vec2& getVelocity() const { return velocity_; }
    void setCategoryBitmask(int mask) { categoryBitmask_ = mask; }
    int getCategoryBitmask() const { return categoryBitmask_; }
    void setCollisionBitmask(int mask) { collisionBitmask_ = mask; }
    int getCollisionBitmask() const { return collisionBitmask_; }
    void setContactTestBitmask(int mask) { contactTestBitmask_ = mask; }
    int getContactTestBitmask() const { return contactTestBitmask_; }

    float getRadius() const { return radius_; }
    const PhysicsMaterial& getMaterial() const { return material_; }
    const Vec2& getOffset() const { return offset_; }
    void setPositionOffset(const Vec2& offset) { offset_ = offset; }

    // Set by Node::setPhysicsBody; null while the body is attached to nothing.
    void setNode(Node* node) { node_ = node; }
    Node* getNode() const { return node_; }

private:
    PhysicsBody() = default;

    float radius_ = 0.0f;
    PhysicsMaterial material_;
    Vec2 offset_;
    bool dynamic_ = true;
    bool gravityEnabled_ = true;
    float mass_ = 1.0f;
    Vec2 velocity_;
    int categoryBitmask_ = -1;
    int collisionBitmask_ = -1;
    int contactTestBitmask_ = 0;
    Node* node_ = nullptr;
};

} // namespace eng
