#pragma once

#include "ObjectLayers/PictureView.h"

// A close-up of the third mannequin by the pool. Owned by the game scene's view stack.
class Mannequin3 : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "Mannequin3.csb";

    static Mannequin3* create();
    Mannequin3();
};
