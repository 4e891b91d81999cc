#pragma once

#include "ObjectLayers/PictureView.h"

// The mannequin beside the whale-shark tank. Owned by the game scene's view stack.
class MannequinNearWhaleShark : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "MannequinNearWhaleShark.csb";

    static MannequinNearWhaleShark* create();
    MannequinNearWhaleShark();
};
