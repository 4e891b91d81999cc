#include "ObjectLayers/BackWall/GasStationInput.h"

const std::vector<GasStationInput::ColorType> GasStationInput::DEFAULT_COLOR_TYPES{
    ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0},
};
const std::vector<GasStationInput::ColorType> GasStationInput::CORRECT_COLOR_TYPES{
    ColorType{2}, ColorType{1}, ColorType{4}, ColorType{3},
};
// Defined after the default list, which it copies.
std::vector<GasStationInput::ColorType> GasStationInput::currentColorTypes = DEFAULT_COLOR_TYPES;
