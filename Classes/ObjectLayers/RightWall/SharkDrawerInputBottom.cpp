/*
 * Sets up PressOrderInput with four buttons and a code of five presses.
 */
#include "ObjectLayers/RightWall/SharkDrawerInputBottom.h"

#include <cstddef>

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = SharkDrawerInputBottom::LAYER_NAME,
    .solvedCondition = ProgressManager::SHARK_DRAWER_INPUT_BOTTOM_SOLVED,
    .blockSeconds = 2.0f,
};
constexpr size_t BUTTON_COUNT = 4;

} // namespace

// Button 2 comes twice. As the last five presses count, 3, 1, 2, 4, 3, 2 matches too.
const std::vector<int> SharkDrawerInputBottom::CORRECT_ARRAY{1, 2, 4, 3, 2};

SharkDrawerInputBottom* SharkDrawerInputBottom::create()
{
    return eng::createObject<SharkDrawerInputBottom>();
}

SharkDrawerInputBottom::SharkDrawerInputBottom() : PressOrderInput(TABLE, CORRECT_ARRAY, BUTTON_COUNT)
{
}
