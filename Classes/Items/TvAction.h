#pragma once

#include "Common/BaseLayer.h"

namespace eng {
class Node;
}

// The television switching on: an overlay that fades in, lets the screen pop, and after 4 s refreshes
// the visible view beneath it and fades away, about 5 s in all. Every tap is ignored meanwhile. Owned
// by the container it is added to; it removes itself.
class TvAction : public BaseLayer {
public:
    static constexpr char LAYER_NAME[] = "TvAction.csb";

    // Null, logged, when "TvAction.csb" lacks a node the animation needs.
    static TvAction* create();
    using BaseLayer::init;
    bool init() override;
    // The view beneath shows its new state; the overlay fades out over 1 s and removes itself.
    void close();

private:
    eng::Node* rootNode = nullptr;
};
