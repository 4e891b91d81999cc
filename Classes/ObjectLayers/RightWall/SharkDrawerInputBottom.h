#pragma once

#include <vector>

#include "ObjectLayers/PressOrderInput.h"

// The four buttons of the shark chest's bottom drawer lock, pressed in the order the whale moves in
// (the last five presses count).
class SharkDrawerInputBottom : public PressOrderInput {
public:
    static constexpr char LAYER_NAME[] = "SharkDrawerInputBottom.csb";
    static const std::vector<int> CORRECT_ARRAY;

    static SharkDrawerInputBottom* create();
    SharkDrawerInputBottom();
};
