#pragma once

#include <vector>

#include "ObjectLayers/BarInput.h"

// The five bars of the door chest's bottom drawer lock (each 0 to 4).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class DoorDrawerInputBottom : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputBottom.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static DoorDrawerInputBottom* create();
    DoorDrawerInputBottom();
};
