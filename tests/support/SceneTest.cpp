/*
 * Runs an empty scene on top of the engine set-up and logs call-backs in calls, which framesOf
 * filters by id.
 */
#include "tests/support/SceneTest.h"

#include "engine/action/CallFunc.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace eng::test {

void SceneTest::SetUp()
{
    // Comes first because it resets the director, which then gets the scene to run.
    EngineTest::SetUp();
    Director::getInstance().runWithScene(Scene::create());
}

Scene* SceneTest::scene()
{
    return Director::getInstance().getRunningScene();
}

Node* SceneTest::addNode()
{
    Node* node = Node::create();
    scene()->addChild(node);
    return node;
}

CallFunc* SceneTest::record(int id)
{
    // The frame index is read when the action runs, not when record is called.
    return CallFunc::create([this, id] { calls.push_back({id, Director::getInstance().getFrameIndex()}); });
}

std::vector<unsigned long> SceneTest::framesOf(int id) const
{
    std::vector<unsigned long> frames;
    for (const Call& call : calls) {
        if (call.id == id)
            frames.push_back(call.frame);
    }
    return frames;
}

} // namespace eng::test
