#include "ObjectLayers/RightWall/SharkDrawerInputCenter.h"

const std::vector<int> SharkDrawerInputCenter::DEFAULT_BAR_LIST{1, 1, 1, 1, 1, 1};
const std::vector<int> SharkDrawerInputCenter::CORRECT_BAR_LIST{2, 3, 3, 1, 2, 3};
// Defined after the default list, which it copies.
std::vector<int> SharkDrawerInputCenter::currentBarList = DEFAULT_BAR_LIST;
