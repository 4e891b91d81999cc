#pragma once

#include <vector>

#include "ObjectLayers/BarInput.h"

// The six bars of the forklift door's lock (each 1 to 3).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class ForkliftInput : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "ForkliftInput.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static ForkliftInput* create();
    ForkliftInput();
};
