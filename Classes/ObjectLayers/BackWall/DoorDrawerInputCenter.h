#pragma once

#include <cstddef>
#include <vector>

#include "ObjectLayers/BarInput.h"

// The ten bars of the door chest's centre drawer lock (bars 1 to 5 take 1 to 5, bars 6 to 10 take 1 or 2).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class DoorDrawerInputCenter : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputCenter.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static DoorDrawerInputCenter* create();
    DoorDrawerInputCenter();

protected:
    int getHighest(size_t index) const override;
};
