#pragma once

#include "ObjectLayers/PictureView.h"

// A close-up of the second mannequin by the pool. Owned by the game scene's view stack.
class Mannequin2 : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "Mannequin2.csb";

    static Mannequin2* create();
    Mannequin2();
};
