/*
 * Builds a screen layer inside an engine scene and replaces the running scene with it, by fade or
 * by iris. Both ways go through scene, which moves currentLayer to the new screen as soon as it is
 * built, before the director has swapped anything. The iris way spans several steps: it closes,
 * waits in an action on the old layer, then swaps and opens again in swapThroughIris.
 */
#include "Manager/SceneManager.h"

#include "Common/Scene.h"
#include "Manager/Animator.h"
#include "Scenes/ClearScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/TitleScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"

namespace {

// The iris holds the closed, plain screen this long before the swap.
constexpr float IRIS_HOLD_SECONDS = 1.0f;

} // namespace

SceneManager* SceneManager::obj = nullptr;

SceneManager* SceneManager::getInstance()
{
    if (obj == nullptr)
        obj = new SceneManager();
    return obj;
}

void SceneManager::forgetLayer(const Vantor::Scene* layer)
{
    // Reads obj directly, so that a layer destroyed late does not create a new manager. The
    // comparison matters during a swap: the old layer goes after the new one has been recorded,
    // and must not clear that entry.
    if (obj != nullptr && obj->currentLayer == layer)
        obj->currentLayer = nullptr;
}

void SceneManager::destroyInstance()
{
    if (obj != nullptr)
        obj->release();
    obj = nullptr;
}

eng::Scene* SceneManager::scene(SceneType type)
{
    // Built before anything is recorded, so a failure leaves both pointers as they were.
    Vantor::Scene* layer = createLayer(type);
    if (layer == nullptr)
        return nullptr;
    eng::Scene* newScene = eng::Scene::createWithPhysics();
    runningScene = newScene;
    newScene->addChild(layer);
    currentLayer = layer;

    eng::PhysicsContactListener* contacts = eng::PhysicsContactListener::create();
    contacts->onContactBegin = [](eng::PhysicsContact&) { return true; };
    contacts->onContactPostSolve = [](eng::PhysicsContact&, const eng::PhysicsContactPostSolve&) {};
    newScene->getPhysicsWorld()->addContactListener(contacts);
    return newScene;
}

void SceneManager::sceneWithFade(SceneType type, float seconds)
{
    // From here on getCurrentLayer returns the incoming screen, even while the fade still shows
    // the old one.
    eng::Scene* next = scene(type);
    if (next == nullptr)
        return;
    eng::Director::getInstance().replaceSceneWithFade(next, seconds, eng::Color3B::WHITE);
}

void SceneManager::sceneWithClipping(SceneType type, float seconds)
{
    Vantor::Scene* leaving = currentLayer;
    if (leaving == nullptr) {
        eng::log("SceneManager::sceneWithClipping(%d): no screen to close the iris over", static_cast<int>(type));
        return;
    }
    eng::Node* closedIris = Animator::getInstance()->clipping(false, true, seconds, leaving);
    // The wait runs on the old layer, so it ends with that layer and the captured pointers are not
    // used after its destruction. With seconds at 0.5 the swap comes after 1.5 s.
    leaving->runAction(eng::Sequence::create(
        eng::DelayTime::create(seconds + IRIS_HOLD_SECONDS),
        eng::CallFunc::create([this, type, seconds, leaving, closedIris] {
            swapThroughIris(type, seconds, leaving, closedIris);
        })));
}

void SceneManager::setGravity(const eng::Vec2& gravity, float speed)
{
    if (runningScene == nullptr) {
        eng::log("SceneManager::setGravity: no scene has been built");
        return;
    }
    // Acts on the scene built last, which during a fade is the incoming one.
    runningScene->getPhysicsWorld()->setGravity(gravity);
    runningScene->getPhysicsWorld()->setSpeed(speed);
}

Vantor::Scene* SceneManager::createLayer(SceneType type)
{
    switch (type) {
    case TITLE:
        return TitleScene::create();
    case GAME:
        return GameScene::create();
    case CLEAR:
        return ClearScene::create();
    }
    ENG_ASSERT(false, "error::未定義のシーンです。");
    // Null makes scene stop before it changes any state.
    return nullptr;
}

// Runs on the screen the iris closed on, so that screen is alive here.
void SceneManager::swapThroughIris(SceneType type, float seconds, Vantor::Scene* leaving, eng::Node* closedIris)
{
    if (eng::Scene* next = scene(type)) {
        eng::Director::getInstance().replaceScene(next);
    } else if (leaving->getChildren().contains(closedIris)) {
        // The screen stays, so the closed iris must not keep covering it.
        leaving->removeChild(closedIris);
    }
    // Must follow the call to scene: currentLayer is then the new screen, or still the old one if
    // none was built, so one call serves both outcomes.
    Animator::getInstance()->clipping(true, false, seconds, currentLayer);
}
