#pragma once

#include "ObjectLayers/PictureView.h"

// The green jellyfish beside the door chest. Owned by the game scene's view stack.
class JellyfishGreen : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "JellyfishGreen.csb";

    static JellyfishGreen* create();
    JellyfishGreen();
};
