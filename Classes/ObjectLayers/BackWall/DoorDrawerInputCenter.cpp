#include "ObjectLayers/BackWall/DoorDrawerInputCenter.h"

const std::vector<int> DoorDrawerInputCenter::DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::vector<int> DoorDrawerInputCenter::CORRECT_BAR_LIST{1, 2, 5, 3, 4, 1, 2, 1, 1, 1};
// Defined after the default list, which it copies.
std::vector<int> DoorDrawerInputCenter::currentBarList = DEFAULT_BAR_LIST;
