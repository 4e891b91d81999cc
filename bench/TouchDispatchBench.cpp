/*
 * Times EventDispatcher::tap on a scene where no listener claims the touch, so each measured tap
 * bears the cost of a full dispatch. The scene is built and stepped once before the timed loop,
 * which does nothing but tap.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"

namespace {

// A scene of 10 panels of 100 nodes each, every node with a listener; none claims, so every tap is
// offered to all of them in dispatch order.
void BM_TapOverListeners(benchmark::State& state)
{
    const auto listenerCount = static_cast<int>(state.range(0));
    eng::Director& director = eng::Director::getInstance();
    director.reset();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    eng::EventDispatcher& dispatcher = director.getEventDispatcher();
    long offers = 0;
    eng::Node* panel = nullptr;
    for (int i = 0; i < listenerCount; ++i) {
        // A panel starts at i = 0, 100, 200 and so on, where i % 3 - 1 gives the z orders -1, 0, 1
        // in turn.
        if (i % 100 == 0) {
            panel = eng::Node::create();
            scene->addChild(panel, i % 3 - 1);
        }
        eng::Node* node = eng::Node::create();
        node->setGlobalZOrder(static_cast<float>(i % 4 == 0 ? 255 : 0));
        panel->addChild(node, i % 5);
        eng::TouchListener* listener = eng::TouchListener::create();
        // Captures a local by reference, so the listener must not be called after this function
        // returns.
        listener->onTouchBegan = [&offers](eng::Touch*, eng::Event*) {
            ++offers;
            return false;
        };
        dispatcher.addListenerWithSceneGraphPriority(listener, node);
    }
    director.step();

    for (auto _ : state)
        dispatcher.tap(320, 568);

    // Should equal the listener count, 1000 here; a lower value means that some listeners were not
    // offered the tap.
    state.counters["offers_per_tap"] = static_cast<double>(offers) / static_cast<double>(state.iterations());
    director.reset();
}
BENCHMARK(BM_TapOverListeners)->Arg(1000);

} // namespace
