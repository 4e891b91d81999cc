#pragma once

#include "ObjectLayers/PictureView.h"

// The bottle in the castle. Owned by the game scene's view stack.
class CastleBottle : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "CastleBottle.csb";

    static CastleBottle* create();
    CastleBottle();
};
