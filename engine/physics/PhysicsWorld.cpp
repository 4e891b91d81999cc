/*
 * Moves the bodies of one scene and stores its contact listeners. Each step first gathers the
 * nodes that have a body, walking the tree from the scene, and then updates the dynamic ones.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace eng {
namespace {

void collectBodies(Node* node, std::vector<Node*>& nodes)
{
    if (node->getPhysicsBody() != nullptr)
        nodes.push_back(node);
    for (Node* child : node->getChildren())
        collectBodies(child, nodes);
}

} // namespace

void PhysicsWorld::step(float dt)
{
    const float simulated = dt * speed_;
    // A speed of 0 freezes the bodies, and time never runs backwards.
    if (simulated <= 0.0f)
        return;
    std::vector<Node*> nodes;
    collectBodies(scene_, nodes);
    for (Node* node : nodes) {
        PhysicsBody* body = node->getPhysicsBody();
        if (!body->isDynamic())
            continue;
        if (body->isGravityEnabled())
            body->setVelocity(body->getVelocity() + gravity_ * simulated);
        // Uses the velocity just updated: from rest, gravity -98 over 0.5 s gives -49, and the
        // node moves by -24.5.
        node->setPosition(node->getPosition() + body->getVelocity() * simulated);
    }
}

void PhysicsWorld::addContactListener(PhysicsContactListener* listener)
{
    ENG_ASSERT(listener != nullptr, "addContactListener: listener is null");
    // Adding a listener twice keeps one entry.
    if (listener == nullptr || contactListeners_.contains(listener))
        return;
    contactListeners_.pushBack(listener);
}

void PhysicsWorld::removeContactListener(PhysicsContactListener* listener)
{
    contactListeners_.eraseObject(listener);
}

} // namespace eng
