#pragma once

#include <vector>

#include "ObjectLayers/BarInput.h"

// The six switches of the anemone chest's top drawer lock (each 0 or 1).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class AnemoneDrawerInputTop : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "AnemoneDrawerInputTop.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static AnemoneDrawerInputTop* create();
    AnemoneDrawerInputTop();
};
