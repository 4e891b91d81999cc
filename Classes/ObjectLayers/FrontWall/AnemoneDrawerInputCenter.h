#pragma once

#include <vector>

#include "ObjectLayers/BarInput.h"

// The four bars of the anemone chest's centre drawer lock (each 1 to 3); the anemone fish's rings show the answer.
// The live entry outlives every opening of the panel until a new game; it is never saved.
class AnemoneDrawerInputCenter : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "AnemoneDrawerInputCenter.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static AnemoneDrawerInputCenter* create();
    AnemoneDrawerInputCenter();
};
