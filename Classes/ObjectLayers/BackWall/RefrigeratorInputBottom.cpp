/*
 * Sets up a four-button colour lock in which two buttons move together and the colours appear on
 * separate cells. lookUpParts() collects the cells, getColorCell() hands them out by button index,
 * and changeButton() adds the coupling to the base class's step.
 */
#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"

#include <array>
#include <string>

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "engine/ui/Widget.h"

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = RefrigeratorInputBottom::LAYER_NAME,
    .solvedCondition = ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED,
    .blockSeconds = 2.0f,
};
constexpr std::array<eng::Color3B, 3> PALETTE{
    eng::Color3B{255, 255, 255},
    eng::Color3B{63, 63, 63},
    eng::Color3B{229, 136, 32},
};
// Buttons "2" and "3" (indexes 1 and 2) always hold the same colour.
constexpr size_t COUPLED_FIRST = 1;
constexpr size_t COUPLED_SECOND = 2;

} // namespace

const std::vector<RefrigeratorInputBottom::ColorType> RefrigeratorInputBottom::DEFAULT_COLOR_TYPES{
    ColorType{0}, ColorType{0}, ColorType{0}, ColorType{0},
};
// Indexes 1 and 2 must be equal here, as taps can't set the coupled buttons apart.
const std::vector<RefrigeratorInputBottom::ColorType> RefrigeratorInputBottom::CORRECT_COLOR_TYPES{
    ColorType{2}, ColorType{0}, ColorType{0}, ColorType{1},
};
// Defined after the default list, which it copies.
std::vector<RefrigeratorInputBottom::ColorType> RefrigeratorInputBottom::currentColorTypes = DEFAULT_COLOR_TYPES;

RefrigeratorInputBottom* RefrigeratorInputBottom::create()
{
    return eng::createObject<RefrigeratorInputBottom>();
}

RefrigeratorInputBottom::RefrigeratorInputBottom() : ColorInput(TABLE, currentColorTypes, CORRECT_COLOR_TYPES, PALETTE)
{
}

eng::Color3B RefrigeratorInputBottom::getColor(int index)
{
    return paletteColor(PALETTE, index);
}

void RefrigeratorInputBottom::lookUpParts()
{
    for (size_t i = 0; i < DEFAULT_COLOR_TYPES.size(); ++i) {
        const std::string number = Vantor::Common::to_string(static_cast<int>(i) + 1);
        colorCells.push_back(frontChild<eng::Node>(ObjectConstants::ObjectName::OBJ + number));
    }
}

eng::Node* RefrigeratorInputBottom::getColorCell(size_t index) const
{
    // Needs lookUpParts() to have run; before it the list is empty and at() throws.
    return colorCells.at(index);
}

void RefrigeratorInputBottom::changeButton(eng::ui::Widget* button, size_t index)
{
    // The base step comes first, because the button's tag is then copied to its partner: if a tap
    // on button "2" leaves tag 1, button "3" is set to 1 too. The partner goes through
    // setColorAt(), since calling this method for it would bring the call back here without end.
    ColorInput::changeButton(button, index);
    if (index == COUPLED_FIRST || index == COUPLED_SECOND)
        setColorAt(index == COUPLED_FIRST ? COUPLED_SECOND : COUPLED_FIRST, ColorType{button->getTag()});
}
