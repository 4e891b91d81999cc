#pragma once

#include <vector>

#include "ObjectLayers/DialInput.h"

// The four dials of the door chest's top drawer lock (digits 0 to 9).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class DoorDrawerInputTop : public DialInput {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawerInputTop.csb";
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    static std::vector<int> currentPasswords;

    static DoorDrawerInputTop* create();
    DoorDrawerInputTop();
};
