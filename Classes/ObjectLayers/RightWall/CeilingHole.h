#pragma once

#include "ObjectLayers/ObjectLayer.h"

// The hole in the ceiling: five shapes cross it one after another, once each time the view opens.
// After the clear it hides a bonus piece. Owned by the game scene's view stack.
class CeilingHole : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "CeilingHole.csb";

    static CeilingHole* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
};
