#include "engine/scene/Scene.h"

#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Scene* Scene::create()
{
    return createObject<Scene>();
}

Scene* Scene::createWithPhysics()
{
    auto* scene = new Scene();
    return autoreleaseIfInitialised(scene, scene->initWithPhysics());
}

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getWinSize());
    return Node::init();
}

bool Scene::initWithPhysics()
{
    if (!init())
        return false;
    physicsWorld_ = new PhysicsWorld(this);
    return true;
}

Scene::~Scene()
{
    delete physicsWorld_;
}

} // namespace eng
