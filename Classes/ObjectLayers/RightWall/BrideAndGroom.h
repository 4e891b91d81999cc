#pragma once

#include "ObjectLayers/ObjectLayer.h"

// The bride and groom together in the sea: a tap on them shows the skirt close up. After the clear a
// bonus piece glides in 3.6 s after each opening, until it is found. The game scene shows the second
// sea behind it. Owned by the game scene's view stack.
class BrideAndGroom : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "BrideAndGroom.csb";

    static BrideAndGroom* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    Backdrop getBackdrop() const override { return Backdrop::SEA2; }
};
