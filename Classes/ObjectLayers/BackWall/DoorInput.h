#pragma once

#include <vector>

// The three bars of the exit door's lock (each 1 to 5).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class DoorInput {
public:
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;
};
