#pragma once

#include <vector>

// The five bars of the shark chest's top drawer lock (each 0 to 3).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class SharkDrawerInputTop {
public:
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;
};
