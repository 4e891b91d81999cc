#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"

const std::vector<AnemoneDrawerInputBottom::ColorType> AnemoneDrawerInputBottom::DEFAULT_COLOR_TYPES{
    ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0},
};
const std::vector<AnemoneDrawerInputBottom::ColorType> AnemoneDrawerInputBottom::CORRECT_COLOR_TYPES{
    ColorType{0}, ColorType{4}, ColorType{2}, ColorType{1}, ColorType{2}, ColorType{3},
};
// Defined after the default list, which it copies.
std::vector<AnemoneDrawerInputBottom::ColorType> AnemoneDrawerInputBottom::currentColorTypes = DEFAULT_COLOR_TYPES;
