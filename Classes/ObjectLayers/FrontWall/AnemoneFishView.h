#pragma once

#include "ObjectLayers/ObjectLayer.h"

// The anemone corner: the anemone chest, the whale and the anemone fish each open their close-up, and
// water rings rise for as long as the view lives. Owned by the game scene's view stack.
class AnemoneFishView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "AnemoneFishView.csb";

    static AnemoneFishView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // A ring at once, then one every second.
    void createRing();
};
