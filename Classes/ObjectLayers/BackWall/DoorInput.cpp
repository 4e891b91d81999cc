#include "ObjectLayers/BackWall/DoorInput.h"

const std::vector<int> DoorInput::DEFAULT_BAR_LIST{1, 1, 1};
const std::vector<int> DoorInput::CORRECT_BAR_LIST{4, 2, 3};
// Defined after the default list, which it copies.
std::vector<int> DoorInput::currentBarList = DEFAULT_BAR_LIST;
