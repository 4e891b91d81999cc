#include "ObjectLayers/RightWall/ForkliftInput.h"

namespace {

// Solved once the blue train has been opened.
constexpr CodeInput::Table TABLE{
    .layoutName = ForkliftInput::LAYER_NAME,
    .solvedCondition = ProgressManager::FORKLIFT_INPUT_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::CONDITION_COMPLETE, .id = ProgressManager::BLUE_TRAIN_OPENED},
    .blockSeconds = 3.0f,
};
constexpr int LOWEST = 1;
constexpr int HIGHEST = 3;

} // namespace

const std::vector<int> ForkliftInput::DEFAULT_BAR_LIST{2, 2, 2, 2, 2, 2};
const std::vector<int> ForkliftInput::CORRECT_BAR_LIST{3, 1, 2, 3, 2, 1};
// Defined after the default list, which it copies.
std::vector<int> ForkliftInput::currentBarList = DEFAULT_BAR_LIST;

ForkliftInput* ForkliftInput::create()
{
    return eng::createObject<ForkliftInput>();
}

ForkliftInput::ForkliftInput() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}
