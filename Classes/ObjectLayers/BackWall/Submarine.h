#pragma once

#include <vector>

// The submarine's four screws: true while a screw is in. Every screw is in at start, after a new game
// and for the bonus hunt; the flags are never saved.
class Submarine {
public:
    static std::vector<bool> currentScrewFlgs;
};
