#pragma once

#include <vector>

// The six colour buttons of the anemone chest's bottom drawer lock (colour indexes 0 to 4).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class AnemoneDrawerInputBottom {
public:
    // A colour index into the panel's palette.
    enum ColorType : int {};

    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    static const std::vector<ColorType> CORRECT_COLOR_TYPES;
    static std::vector<ColorType> currentColorTypes;
};
