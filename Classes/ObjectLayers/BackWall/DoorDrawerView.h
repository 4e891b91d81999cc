#pragma once

#include "ObjectLayers/ObjectLayer.h"

// The chest beside the exit door with a jellyfish: taps open the chest and the jellyfish. It keeps no
// state. Owned by the game scene's view stack.
class DoorDrawerView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerView.csb";

    static DoorDrawerView* create();
    using ObjectLayer::init;
    bool init() override;
    // Nothing to show from the state, and no fish school.
    void loadLayer() override;
};
