#pragma once

#include "ObjectLayers/ObjectLayer.h"

// The mannequin of the shark corner: a tap shows its watch close up. Owned by the game scene's view
// stack.
class MannequinWatchView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "MannequinWatchView.csb";

    static MannequinWatchView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
};
