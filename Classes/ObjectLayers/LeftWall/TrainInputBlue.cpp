/*
 * Sets up PressOrderInput for the blue train's lock. The solved condition in its table is the one
 * BlueTrain waits for before it opens.
 */
#include "ObjectLayers/LeftWall/TrainInputBlue.h"

#include <cstddef>

namespace {

// Solved once the match has been spent.
constexpr CodeInput::Table TABLE{
    .layoutName = TrainInputBlue::LAYER_NAME,
    .solvedCondition = ProgressManager::TRAIN_INPUT_BLUE_SOLVED,
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::MATCH},
    .blockSeconds = 3.5f,
};
constexpr size_t BUTTON_COUNT = 3;

} // namespace

// The presses 2 3 1 2 2 1 3 also end in this order, so a stray first press does not spoil the
// entry.
const std::vector<int> TrainInputBlue::CORRECT_ARRAY{3, 1, 2, 2, 1, 3};

TrainInputBlue* TrainInputBlue::create()
{
    return eng::createObject<TrainInputBlue>();
}

TrainInputBlue::TrainInputBlue() : PressOrderInput(TABLE, CORRECT_ARRAY, BUTTON_COUNT)
{
}
