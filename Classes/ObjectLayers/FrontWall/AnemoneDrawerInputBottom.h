#pragma once

#include <vector>

#include "ObjectLayers/ColorInput.h"

// The six colour buttons of the anemone chest's bottom drawer lock (colour indexes 0 to 4).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class AnemoneDrawerInputBottom : public ColorInput {
public:
    static constexpr char LAYER_NAME[] = "AnemoneDrawerInputBottom.csb";
    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    static const std::vector<ColorType> CORRECT_COLOR_TYPES;
    static std::vector<ColorType> currentColorTypes;

    // The palette colour of a colour index.
    static eng::Color3B getColor(int index);

    static AnemoneDrawerInputBottom* create();
    AnemoneDrawerInputBottom();
};
