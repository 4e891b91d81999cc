#pragma once

#include "ObjectLayers/PictureView.h"

// The blue jellyfish beside the station's platform. Owned by the game scene's view stack.
class JellyfishBlue : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "JellyfishBlue.csb";

    static JellyfishBlue* create();
    JellyfishBlue();
};
