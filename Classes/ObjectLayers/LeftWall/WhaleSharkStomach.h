#pragma once

#include "ObjectLayers/PictureView.h"

// What the whale shark has swallowed, seen through its mouth. Owned by the game scene's view stack.
class WhaleSharkStomach : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "WhaleSharkStomach.csb";

    static WhaleSharkStomach* create();
    WhaleSharkStomach();
};
