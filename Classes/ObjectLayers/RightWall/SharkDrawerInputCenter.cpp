/*
 * Sets up a lock of six bars for BarInput: layout, solved condition, range, answer and live entry.
 * The entry is a static list, so it does not belong to a single panel object.
 */
#include "ObjectLayers/RightWall/SharkDrawerInputCenter.h"

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = SharkDrawerInputCenter::LAYER_NAME,
    .solvedCondition = ProgressManager::SHARK_DRAWER_INPUT_CENTER_SOLVED,
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 1;
constexpr int HIGHEST = 3;

} // namespace

const std::vector<int> SharkDrawerInputCenter::DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
// One value per bar, each within LOWEST and HIGHEST; the fourth bar already stands right at the
// start.
const std::vector<int> SharkDrawerInputCenter::CORRECT_BAR_LIST{2, 3, 3, 1, 2, 3};
// Defined after the default list, which it copies.
std::vector<int> SharkDrawerInputCenter::currentBarList = DEFAULT_BAR_LIST;

SharkDrawerInputCenter* SharkDrawerInputCenter::create()
{
    return eng::createObject<SharkDrawerInputCenter>();
}

SharkDrawerInputCenter::SharkDrawerInputCenter() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}
