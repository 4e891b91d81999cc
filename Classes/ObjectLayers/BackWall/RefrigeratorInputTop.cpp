/*
 * Sets up a press-order lock with three buttons for the base class, which takes the table, the
 * sequence and the button count.
 */
#include "ObjectLayers/BackWall/RefrigeratorInputTop.h"

#include <cstddef>

namespace {

// Solved once the match has been spent.
constexpr CodeInput::Table TABLE{
    .layoutName = RefrigeratorInputTop::LAYER_NAME,
    .solvedCondition = ProgressManager::REFRIGERATOR_INPUT_TOP_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::MATCH},
    .blockSeconds = 2.0f,
};
constexpr size_t BUTTON_COUNT = 3;

} // namespace

// Pressing 1, 3, 2, 3, 2, 1 also ends in this sequence, so a wrong start needs no reset.
const std::vector<int> RefrigeratorInputTop::CORRECT_ARRAY{3, 2, 3, 2, 1};

RefrigeratorInputTop* RefrigeratorInputTop::create()
{
    return eng::createObject<RefrigeratorInputTop>();
}

RefrigeratorInputTop::RefrigeratorInputTop() : PressOrderInput(TABLE, CORRECT_ARRAY, BUTTON_COUNT)
{
}
