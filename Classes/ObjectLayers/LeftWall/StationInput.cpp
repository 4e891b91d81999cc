#include "ObjectLayers/LeftWall/StationInput.h"

const std::vector<int> StationInput::DEFAULT_PASSWORDS{0, 0, 0, 0};
const std::vector<int> StationInput::GREEN{1, 2, 1, 5};
const std::vector<int> StationInput::BLUE{2, 1, 0, 3};
// Defined after the default list, which it copies.
std::vector<int> StationInput::currentPasswords = DEFAULT_PASSWORDS;
