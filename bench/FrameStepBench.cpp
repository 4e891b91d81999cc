#include <benchmark/benchmark.h>

#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

// One frame of a running scene whose 1,000 nodes each run, for ever, a move out and back and a fade
// down and up again.
void frameStepOverAThousandAnimatedNodes(benchmark::State& state)
{
    eng::Director& director = eng::Director::getInstance();
    director.reset();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    for (int i = 0; i < 1000; ++i) {
        eng::Node* node = eng::Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i));
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(0.5f, eng::Vec2{40.0f, 0.0f}), eng::FadeTo::create(0.5f, 64),
            eng::MoveBy::create(0.5f, eng::Vec2{-40.0f, 0.0f}), eng::FadeTo::create(0.5f, 255))));
        scene->addChild(node);
    }
    director.step();
    for (auto _ : state)
        director.step();
    state.SetItemsProcessed(state.iterations() * 1000);
    director.reset();
}
BENCHMARK(frameStepOverAThousandAnimatedNodes);

} // namespace
