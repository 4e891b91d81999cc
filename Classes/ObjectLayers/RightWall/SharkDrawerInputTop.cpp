/*
 * Sets up a lock of five bars for BarInput, with a spent item required besides the right code. The
 * live entry is a static list, so it does not belong to a single panel object.
 */
#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"

namespace {

// Solved once the scissors have been spent.
constexpr CodeInput::Table TABLE{
    .layoutName = SharkDrawerInputTop::LAYER_NAME,
    .solvedCondition = ProgressManager::SHARK_DRAWER_INPUT_TOP_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::SCISSORS},
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 0;
constexpr int HIGHEST = 3;

} // namespace

const std::vector<int> SharkDrawerInputTop::DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
// As long as the default list, with one value from 0 to 3 per bar. No bar is right at the start,
// since the answer holds no 0.
const std::vector<int> SharkDrawerInputTop::CORRECT_BAR_LIST{3, 2, 3, 2, 1};
// Defined after the default list, which it copies.
std::vector<int> SharkDrawerInputTop::currentBarList = DEFAULT_BAR_LIST;

SharkDrawerInputTop* SharkDrawerInputTop::create()
{
    return eng::createObject<SharkDrawerInputTop>();
}

SharkDrawerInputTop::SharkDrawerInputTop() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}
