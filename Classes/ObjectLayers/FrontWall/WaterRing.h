#pragma once

#include "engine/base/Vec2.h"

class ObjectLayer;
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
    static void stream(ObjectLayer* view, const WaterRing& first, const WaterRing& next, float periodSeconds);
};
