#include "ObjectLayers/BackWall/DoorDrawerInputCenter.h"

namespace {

// Solved once the remote control has been spent.
constexpr CodeInput::Table TABLE{
    .layoutName = DoorDrawerInputCenter::LAYER_NAME,
    .solvedCondition = ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::REMOCON},
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 1;
constexpr int HIGHEST = 5;
// Bars "6" to "10" (from index 5 on) only take 1 or 2.
constexpr size_t FIRST_SHORT_BAR = 5;
constexpr int SHORT_BAR_HIGHEST = 2;

} // namespace

const std::vector<int> DoorDrawerInputCenter::DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::vector<int> DoorDrawerInputCenter::CORRECT_BAR_LIST{1, 2, 5, 3, 4, 1, 2, 1, 1, 1};
// Defined after the default list, which it copies.
std::vector<int> DoorDrawerInputCenter::currentBarList = DEFAULT_BAR_LIST;

DoorDrawerInputCenter* DoorDrawerInputCenter::create()
{
    return eng::createObject<DoorDrawerInputCenter>();
}

DoorDrawerInputCenter::DoorDrawerInputCenter() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}

int DoorDrawerInputCenter::getHighest(size_t index) const
{
    return index >= FIRST_SHORT_BAR ? SHORT_BAR_HIGHEST : HIGHEST;
}
