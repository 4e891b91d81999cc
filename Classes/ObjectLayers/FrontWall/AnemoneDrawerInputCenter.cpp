/*
 * Sets up the bar lock of the centre drawer and leaves the running of the panel to BarInput, which
 * gets the live entry, the answer and the range of a bar.
 */
#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = AnemoneDrawerInputCenter::LAYER_NAME,
    .solvedCondition = ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED,
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 1;
constexpr int HIGHEST = 3;

} // namespace

const std::vector<int> AnemoneDrawerInputCenter::DEFAULT_BAR_LIST{1, 1, 1, 1};
// AnemoneFish reads this list for its rings, so a new answer changes the clue as well.
const std::vector<int> AnemoneDrawerInputCenter::CORRECT_BAR_LIST{3, 2, 1, 2};
// Defined after the default list, which it copies.
std::vector<int> AnemoneDrawerInputCenter::currentBarList = DEFAULT_BAR_LIST;

AnemoneDrawerInputCenter* AnemoneDrawerInputCenter::create()
{
    return eng::createObject<AnemoneDrawerInputCenter>();
}

AnemoneDrawerInputCenter::AnemoneDrawerInputCenter()
    : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}
