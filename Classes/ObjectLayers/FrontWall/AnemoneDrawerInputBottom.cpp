/*
 * Sets up the colour lock of the bottom drawer and leaves the running of the panel to ColorInput.
 * The base gets the rules, the live entry, the answer and the palette.
 */
#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"

#include <array>

namespace {

// Solved once the forklift door has been opened.
constexpr CodeInput::Table TABLE{
    .layoutName = AnemoneDrawerInputBottom::LAYER_NAME,
    .solvedCondition = ProgressManager::ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::CONDITION_COMPLETE, .id = ProgressManager::FORKLIFT_DOOR_OPENED},
    .blockSeconds = 2.0f,
};
// A colour index is a position in this array, so reordering it changes what the answer looks like:
// index 4 is {87, 129, 163}.
constexpr std::array<eng::Color3B, 5> PALETTE{
    eng::Color3B{204, 204, 204},
    eng::Color3B{140, 113, 88},
    eng::Color3B{198, 192, 110},
    eng::Color3B{186, 112, 143},
    eng::Color3B{87, 129, 163},
};

} // namespace

const std::vector<AnemoneDrawerInputBottom::ColorType> AnemoneDrawerInputBottom::DEFAULT_COLOR_TYPES{
    ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0},
};
// One index per button, in the same order as the default list, and each below the palette's 5
// entries. The first button is already right at its default of 0.
const std::vector<AnemoneDrawerInputBottom::ColorType> AnemoneDrawerInputBottom::CORRECT_COLOR_TYPES{
    ColorType{0}, ColorType{4}, ColorType{2}, ColorType{1}, ColorType{2}, ColorType{3},
};
// Defined after the default list, which it copies.
std::vector<AnemoneDrawerInputBottom::ColorType> AnemoneDrawerInputBottom::currentColorTypes = DEFAULT_COLOR_TYPES;

AnemoneDrawerInputBottom* AnemoneDrawerInputBottom::create()
{
    return eng::createObject<AnemoneDrawerInputBottom>();
}

AnemoneDrawerInputBottom::AnemoneDrawerInputBottom()
    : ColorInput(TABLE, currentColorTypes, CORRECT_COLOR_TYPES, PALETTE)
{
}

eng::Color3B AnemoneDrawerInputBottom::getColor(int index)
{
    return paletteColor(PALETTE, index);
}
