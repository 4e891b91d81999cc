/*
 * Checks how a physics world holds contact listeners: it takes one reference per listener,
 * whatever the number of registrations, and gives it back on removal or when its scene is
 * replaced. Callbacks are counted too, to show that overlapping bodies report no contact. Each
 * test retains its listener, so that the reference count can be read after the world has let go.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class PhysicsContactListenerTest : public test::EngineTest {
protected:
    // The node joins the scene before it gets its body, a circle of radius 20.
    Node* addBody(Scene* scene, const Vec2& position)
    {
        Node* node = Node::create();
        node->setPosition(position);
        scene->addChild(node);
        node->setPhysicsBody(PhysicsBody::createCircle(20.0f));
        return node;
    }
};

TEST_F(PhysicsContactListenerTest, RegisteredListenerLivesWithTheSceneAndNeverFires)
{
    Scene* scene = Scene::createWithPhysics();
    Director::getInstance().runWithScene(scene);
    int begins = 0, postSolves = 0;
    PhysicsContactListener* listener = PhysicsContactListener::create();
    // The callbacks capture local counters by reference, so the listener must not be called once
    // this test has returned.
    listener->onContactBegin = [&begins](PhysicsContact&) {
        ++begins;
        return true;
    };
    listener->onContactPostSolve = [&postSolves](PhysicsContact&, const PhysicsContactPostSolve&) {
        ++postSolves;
    };
    scene->getPhysicsWorld()->addContactListener(listener);
    scene->getPhysicsWorld()->addContactListener(listener);  // one registration
    listener->retain();

    // Two overlapping bodies falling together: nothing collides here.
    addBody(scene, Vec2{100, 500});
    // The centres are 5 apart and the radii add up to 40, so the circles overlap from the start.
    addBody(scene, Vec2{105, 500});
    advance(1.0);
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(postSolves, 0);
    EXPECT_EQ(scene->getPhysicsWorld()->getContactListeners().size(), 1u);
    // One reference belongs to the test and one to the world; a second registration that counted
    // would make it 3.
    EXPECT_EQ(listener->getReferenceCount(), 2u);

    Director::getInstance().replaceScene(Scene::createWithPhysics());
    // The scene change is carried out by the next frame, not by replaceScene itself.
    frames(1);
    EXPECT_EQ(listener->getReferenceCount(), 1u);  // the old scene's world let go
    listener->release();
}

TEST_F(PhysicsContactListenerTest, RemovedListenerIsReleased)
{
    Scene* scene = Scene::createWithPhysics();
    Director::getInstance().runWithScene(scene);
    PhysicsContactListener* listener = PhysicsContactListener::create();
    listener->retain();
    scene->getPhysicsWorld()->addContactListener(listener);
    scene->getPhysicsWorld()->removeContactListener(listener);
    EXPECT_TRUE(scene->getPhysicsWorld()->getContactListeners().empty());
    // The frame lets the autorelease pool drop its reference, leaving the test's own.
    frames(1);
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    listener->release();
}

} // namespace
} // namespace eng
