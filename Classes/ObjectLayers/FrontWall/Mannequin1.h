#pragma once

#include "ObjectLayers/PictureView.h"

// A close-up of the first mannequin by the pool. Owned by the game scene's view stack.
class Mannequin1 : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "Mannequin1.csb";

    static Mannequin1* create();
    Mannequin1();
};
