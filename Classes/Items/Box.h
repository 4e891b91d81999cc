#pragma once

#include <vector>

// The three bars of the combination box's lock (each 0 to 5). The live bars outlive every close-up of
// the box until a new game; they are never saved.
class Box {
public:
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;
};
