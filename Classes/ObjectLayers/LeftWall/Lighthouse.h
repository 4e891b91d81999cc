#pragma once

#include "ObjectLayers/PictureView.h"

// The lighthouse seen through the binoculars from the station's sand. Owned by the game scene's view stack.
class Lighthouse : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "Lighthouse.csb";

    static Lighthouse* create();
    Lighthouse();
};
