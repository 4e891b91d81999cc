#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace eng {
class Scene;
}
namespace Vantor {
class Scene;
}

// Builds the screens by kind and moves between them, through a fade to white or through the iris. It
// remembers the screen layer it built last, the current screen layer, to which dialogs, touch blocks
// and delayed steps attach. A singleton made on first use; never placed in a scene.
class SceneManager : public eng::Node {
public:
    enum SceneType : int { TITLE = 0, GAME = 1, CLEAR = 2 };

    static SceneManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();

    // A new engine scene with a physics world around a new screen layer of the type, which becomes the
    // current screen layer; the caller runs the scene. Null, logged, for a type without a screen:
    // the current screen layer then stays as it was.
    eng::Scene* scene(SceneType type);
    // Replaces the running scene through a fade of seconds through white. Without a new scene the
    // running one stays.
    void sceneWithFade(SceneType type, float seconds = 2.0f);
    // Closes an iris over the current screen layer for seconds, holds it 1 s, swaps the scene and opens
    // the iris over the new screen for seconds. Nothing beneath the iris takes a touch meanwhile.
    // Without a new scene the iris opens again over the screen it closed on.
    void sceneWithClipping(SceneType type, float seconds);
    // Gravity and simulation speed of the physics world of the scene built last.
    void setGravity(const eng::Vec2& gravity, float speed);

    // Null until the first screen is built, and again once the current screen layer is destroyed.
    Vantor::Scene* getCurrentLayer() const { return currentLayer; }
    // The current screen layer as a T; null when it is another kind of screen or there is none.
    template <class T>
    T* getCurrentLayerAs() const { return dynamic_cast<T*>(currentLayer); }
    // Called by a screen layer as it is destroyed, so that no one reaches it through the manager.
    static void forgetLayer(const Vantor::Scene* layer);

private:
    static Vantor::Scene* createLayer(SceneType type);
    void swapThroughIris(SceneType type, float seconds, Vantor::Scene* leaving, eng::Node* closedIris);

    static SceneManager* obj;
    // Neither is retained: the director owns the running scene, and the scene its layer.
    eng::Scene* runningScene = nullptr;
    Vantor::Scene* currentLayer = nullptr;
};
