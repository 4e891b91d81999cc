#pragma once

#include <vector>

#include "ObjectLayers/BarInput.h"

// The five bars of the shark chest's top drawer lock (each 0 to 3).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class SharkDrawerInputTop : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "SharkDrawerInputTop.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static SharkDrawerInputTop* create();
    SharkDrawerInputTop();
};
