#include "ObjectLayers/BackWall/DoorDrawerInputBottom.h"

const std::vector<int> DoorDrawerInputBottom::DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
const std::vector<int> DoorDrawerInputBottom::CORRECT_BAR_LIST{2, 4, 3, 1, 3};
// Defined after the default list, which it copies.
std::vector<int> DoorDrawerInputBottom::currentBarList = DEFAULT_BAR_LIST;
