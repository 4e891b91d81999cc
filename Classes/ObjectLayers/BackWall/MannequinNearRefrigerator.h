#pragma once

#include "ObjectLayers/PictureView.h"

// The mannequin beside the refrigerator. Owned by the game scene's view stack.
class MannequinNearRefrigerator : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "MannequinNearRefrigerator.csb";

    static MannequinNearRefrigerator* create();
    MannequinNearRefrigerator();
};
