#pragma once

#include <vector>

#include "ObjectLayers/DialInput.h"

// The four dials of the green train's lock (digits 0 to 9).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class TrainInputGreen : public DialInput {
public:
    static constexpr char LAYER_NAME[] = "TrainInputGreen.csb";
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    static std::vector<int> currentPasswords;

    static TrainInputGreen* create();
    TrainInputGreen();
};
