#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The bride's skirt close up: every tap flips it between its two pictures. Every visit starts as the
// layout has it. Owned by the game scene's view stack.
class Skirt : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Skirt.csb";

    static Skirt* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    void flip();

    eng::Node* closed = nullptr;
    eng::Node* open = nullptr;
};
