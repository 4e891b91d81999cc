#pragma once

#include <vector>

#include "ObjectLayers/ColorInput.h"

// The four colour buttons of the gas-station panel beside the exit door (colour indexes 0 to 4).
// The live entry outlives every opening of the panel until a new game; it is never saved.
class GasStationInput : public ColorInput {
public:
    static constexpr char LAYER_NAME[] = "GasStationInput.csb";
    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    static const std::vector<ColorType> CORRECT_COLOR_TYPES;
    static std::vector<ColorType> currentColorTypes;

    // The palette colour of a colour index.
    static eng::Color3B getColor(int index);

    static GasStationInput* create();
    GasStationInput();
};
