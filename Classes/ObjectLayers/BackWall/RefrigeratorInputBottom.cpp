#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"

const std::vector<RefrigeratorInputBottom::ColorType> RefrigeratorInputBottom::DEFAULT_COLOR_TYPES{
    ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0},
};
const std::vector<RefrigeratorInputBottom::ColorType> RefrigeratorInputBottom::CORRECT_COLOR_TYPES{
    ColorType{2}, ColorType{0}, ColorType{0}, ColorType{1},
};
// Defined after the default list, which it copies.
std::vector<RefrigeratorInputBottom::ColorType> RefrigeratorInputBottom::currentColorTypes = DEFAULT_COLOR_TYPES;
