#pragma once

#include <vector>

#include "ObjectLayers/PressOrderInput.h"

// The three buttons of the refrigerator's top door lock, pressed in the order the ceiling hole's shapes
// cross it (the last five presses count).
class RefrigeratorInputTop : public PressOrderInput {
public:
    static constexpr char LAYER_NAME[] = "RefrigeratorInputTop.csb";
    static const std::vector<int> CORRECT_ARRAY;

    static RefrigeratorInputTop* create();
    RefrigeratorInputTop();
};
