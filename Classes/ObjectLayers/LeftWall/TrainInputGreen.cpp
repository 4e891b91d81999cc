#include "ObjectLayers/LeftWall/TrainInputGreen.h"

const std::vector<int> TrainInputGreen::DEFAULT_PASSWORDS{0, 0, 0, 0};
const std::vector<int> TrainInputGreen::CORRECT_PASSWORDS{3, 2, 2, 3};
// Defined after the default list, which it copies.
std::vector<int> TrainInputGreen::currentPasswords = DEFAULT_PASSWORDS;
