#include "ObjectLayers/FrontWall/AnemoneDrawerInputTop.h"

namespace {

// Solved once the binoculars have been got; the solve spends them.
constexpr CodeInput::Table TABLE{
    .layoutName = AnemoneDrawerInputTop::LAYER_NAME,
    .solvedCondition = ProgressManager::ANEMONE_DRAWER_INPUT_TOP_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_GOT, .id = ItemManager::BINOCULARS, .spentOnSolve = true},
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 0;
constexpr int HIGHEST = 1;

} // namespace

const std::vector<int> AnemoneDrawerInputTop::DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
const std::vector<int> AnemoneDrawerInputTop::CORRECT_BAR_LIST{1, 0, 1, 1, 0, 1};
// Defined after the default list, which it copies.
std::vector<int> AnemoneDrawerInputTop::currentBarList = DEFAULT_BAR_LIST;

AnemoneDrawerInputTop* AnemoneDrawerInputTop::create()
{
    return eng::createObject<AnemoneDrawerInputTop>();
}

AnemoneDrawerInputTop::AnemoneDrawerInputTop() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}
