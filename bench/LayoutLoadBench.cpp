/*
 * Measures how long LayoutLoader takes to turn a layout text into a node tree and to free that
 * tree again. The text is built once, before the timing starts.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"

namespace {

// A layout of 200 nodes: 40 panels, each with an image, a button, a text and a sprite.
std::string twoHundredNodes()
{
    std::string text = R"({ "name": "root", "size": [640, 1136], "children": [)";
    for (int i = 0; i < 40; ++i) {
        // The comma goes before every panel but the first, as JSON allows none after the last.
        if (i > 0)
            text += ",";
        const std::string n = std::to_string(i);
        // Panel names run from p0 to p39, while the child names repeat in each panel.
        text += R"({ "kind": "panel", "name": "p)" + n + R"(", "position": [10, )" + n + R"(], "size": [64, 64],
          "children": [
            { "kind": "image", "name": "image", "picture": "a.png", "touchEnabled": true },
            { "kind": "button", "name": "button", "title": ")" + n + R"(", "size": [40, 40] },
            { "kind": "text", "name": "label", "text": "text )" + n + R"(", "fontSize": 28 },
            { "kind": "sprite", "name": "sprite", "picture": "b.png", "opacity": 0 } ] })";
    }
    return text + "] }";
}

void loadLayoutOf200Nodes(benchmark::State& state)
{
    const std::string text = twoHundredNodes();
    for (auto _ : state) {
        eng::Node* root = eng::LayoutLoader::createNodeFromText(text, "Bench.csb");
        benchmark::DoNotOptimize(root);
        // Frees the tree of this pass, so trees do not pile up over the iterations; its cost is
        // part of the measured time.
        eng::AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(loadLayoutOf200Nodes);

} // namespace
