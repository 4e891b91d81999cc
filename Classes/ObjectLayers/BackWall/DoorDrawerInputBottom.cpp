/*
 * Supplies BarInput with the data of a five-bar lock: its table, live entry, solution and range.
 * The live entry is static, so it does not vanish with a panel object.
 */
#include "ObjectLayers/BackWall/DoorDrawerInputBottom.h"

namespace {

// Solved once the bride has been placed.
constexpr CodeInput::Table TABLE{
    .layoutName = DoorDrawerInputBottom::LAYER_NAME,
    .solvedCondition = ProgressManager::DOOR_DRAWER_INPUT_BOTTOM_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::BRIDE},
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 0;
// These bounds hold for all five bars, so each value of the correct list must lie within 0 to 4.
constexpr int HIGHEST = 4;

} // namespace

const std::vector<int> DoorDrawerInputBottom::DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
const std::vector<int> DoorDrawerInputBottom::CORRECT_BAR_LIST{2, 4, 3, 1, 3};
// Defined after the default list, which it copies.
std::vector<int> DoorDrawerInputBottom::currentBarList = DEFAULT_BAR_LIST;

DoorDrawerInputBottom* DoorDrawerInputBottom::create()
{
    return eng::createObject<DoorDrawerInputBottom>();
}

DoorDrawerInputBottom::DoorDrawerInputBottom() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}
