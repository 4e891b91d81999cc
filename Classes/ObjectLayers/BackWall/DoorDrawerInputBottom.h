#pragma once

#include <vector>

// The five bars of the door chest's bottom drawer lock (each 0 to 4).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class DoorDrawerInputBottom {
public:
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;
};
