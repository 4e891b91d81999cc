#pragma once

#include "ObjectLayers/PictureView.h"

// The mannequin's watch, close up. Owned by the game scene's view stack.
class MannequinWatch : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "MannequinWatch.csb";

    static MannequinWatch* create();
    MannequinWatch();
};
