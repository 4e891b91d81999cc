#include "ObjectLayers/RightWall/ForkliftInput.h"

const std::vector<int> ForkliftInput::DEFAULT_BAR_LIST{2, 2, 2, 2, 2, 2};
const std::vector<int> ForkliftInput::CORRECT_BAR_LIST{3, 1, 2, 3, 2, 1};
// Defined after the default list, which it copies.
std::vector<int> ForkliftInput::currentBarList = DEFAULT_BAR_LIST;
