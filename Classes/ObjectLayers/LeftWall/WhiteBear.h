#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The white bear in the tank: the scissors cut its way free, and from then on a tap on the animal
// opens the seal behind it. Owned by the game scene's view stack.
class WhiteBear : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WhiteBear.csb";

    static WhiteBear* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front" or the cut "obj".
    bool init() override;
    // The cut shows once the scissors have been used.
    void loadLayer() override;

private:
    void tapAnimal();

    eng::Node* obj = nullptr;
};
