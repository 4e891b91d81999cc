#pragma once

#include "ObjectLayers/PictureView.h"

// The purple jellyfish beside the forklift door. Owned by the game scene's view stack.
class JellyfishPurple : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "JellyfishPurple.csb";

    static JellyfishPurple* create();
    JellyfishPurple();
};
