/*
 * Sets up a four-button colour panel for the base class: a palette, the running entry, the answer
 * and the item that must be spent before it can be solved. getColor() looks up the same palette
 * without needing a panel.
 */
#include "ObjectLayers/BackWall/GasStationInput.h"

#include <array>

namespace {

// Solved once the book has been given to the dolphin.
constexpr CodeInput::Table TABLE{
    .layoutName = GasStationInput::LAYER_NAME,
    .solvedCondition = ProgressManager::GAS_STATION_INPUT_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::BOOK},
    .blockSeconds = 3.0f,
};
constexpr std::array<eng::Color3B, 5> PALETTE{
    eng::Color3B{225, 225, 225},
    eng::Color3B{124, 211, 147},
    eng::Color3B{207, 152, 1},
    eng::Color3B{211, 141, 169},
    eng::Color3B{83, 140, 211},
};

} // namespace

const std::vector<GasStationInput::ColorType> GasStationInput::DEFAULT_COLOR_TYPES{
    ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0},
};
// These are indexes into PALETTE: the first button must show entry 2, which is (207, 152, 1). The
// highest index used is 4, so the palette can't lose an entry without a change to the answer.
const std::vector<GasStationInput::ColorType> GasStationInput::CORRECT_COLOR_TYPES{
    ColorType{2}, ColorType{1}, ColorType{4}, ColorType{3},
};
// Defined after the default list, which it copies.
std::vector<GasStationInput::ColorType> GasStationInput::currentColorTypes = DEFAULT_COLOR_TYPES;

GasStationInput* GasStationInput::create()
{
    return eng::createObject<GasStationInput>();
}

GasStationInput::GasStationInput() : ColorInput(TABLE, currentColorTypes, CORRECT_COLOR_TYPES, PALETTE)
{
}

eng::Color3B GasStationInput::getColor(int index)
{
    return paletteColor(PALETTE, index);
}
