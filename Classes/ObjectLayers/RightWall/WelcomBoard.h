#pragma once

#include "ObjectLayers/PictureView.h"

// The welcome board on the forklift, seen before its panel is solved. Owned by the game scene's view
// stack.
class WelcomBoard : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "WelcomBoard.csb";

    static WelcomBoard* create();
    WelcomBoard();
};
