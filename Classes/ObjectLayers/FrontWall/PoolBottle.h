#pragma once

#include "ObjectLayers/PictureView.h"

// A close-up of the bottle by the pool. Owned by the game scene's view stack.
class PoolBottle : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "PoolBottle.csb";

    static PoolBottle* create();
    PoolBottle();
};
