#pragma once

#include <functional>

#include "engine/base/Vec2.h"

namespace eng {
class Node;
}

// A ring of water that rises from the pools of the front wall: made by code at its point, it grows to
// its target scale while it rises, then removes itself from the view that holds it. Each ring plays
// the sound of pouring water when it is made.
struct WaterRing {
    // in the view's coordinates
    eng::Vec2 position;
    float startScale;
    float targetScale;
    float scaleSeconds;
    // points upwards
    float riseHeight;
    float riseSeconds;

    // One ring on view.
    void rise(eng::Node* view) const;
    // A ring of first at once, then one of next every periodSeconds for as long as view lives.
    static void stream(eng::Node* view, const WaterRing& first, const WaterRing& next, float periodSeconds);
    // Runs step on view every periodSeconds, the first time periodSeconds from now, for as long as view
    // lives.
    static void every(eng::Node* view, float periodSeconds, std::function<void()> step);
};
