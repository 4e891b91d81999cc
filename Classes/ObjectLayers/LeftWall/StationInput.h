#pragma once

#include <vector>

// The four dials of the station's panel (digits 0 to 9). The live code calls a train to the platform:
// GREEN the green train, BLUE the blue one. It outlives every opening of the panel until a new game or
// the bonus hunt; it is never saved.
class StationInput {
public:
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> GREEN;
    static const std::vector<int> BLUE;
    static std::vector<int> currentPasswords;
};
