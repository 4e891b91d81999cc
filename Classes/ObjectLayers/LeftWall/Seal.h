#pragma once

#include "ObjectLayers/PictureView.h"

// The seal behind the white bear, reached once the bear's way is cut free. Owned by the game scene's view stack.
class Seal : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "Seal.csb";

    static Seal* create();
    Seal();
};
