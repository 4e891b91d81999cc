/*
 * Sets up DialInput for the green train's lock. The entry lives in a static list, so the dials
 * keep it between openings, and the solved condition is the one GreenTrain waits for before it
 * opens.
 */
#include "ObjectLayers/LeftWall/TrainInputGreen.h"

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = TrainInputGreen::LAYER_NAME,
    .solvedCondition = ProgressManager::TRAIN_INPUT_GREEN_SOLVED,
    .blockSeconds = 2.0f,
};

} // namespace

const std::vector<int> TrainInputGreen::DEFAULT_PASSWORDS{0, 0, 0, 0};
const std::vector<int> TrainInputGreen::CORRECT_PASSWORDS{3, 2, 2, 3};
// Defined after the default list, which it copies.
std::vector<int> TrainInputGreen::currentPasswords = DEFAULT_PASSWORDS;

TrainInputGreen* TrainInputGreen::create()
{
    return eng::createObject<TrainInputGreen>();
}

TrainInputGreen::TrainInputGreen() : DialInput(TABLE, currentPasswords, CORRECT_PASSWORDS)
{
}
