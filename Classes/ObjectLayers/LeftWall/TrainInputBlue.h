#pragma once

#include <vector>

#include "ObjectLayers/PressOrderInput.h"

// The three buttons of the blue train's lock, pressed in the order the whale on the television spouts
// (the last six presses count).
class TrainInputBlue : public PressOrderInput {
public:
    static constexpr char LAYER_NAME[] = "TrainInputBlue.csb";
    static const std::vector<int> CORRECT_ARRAY;

    static TrainInputBlue* create();
    TrainInputBlue();
};
