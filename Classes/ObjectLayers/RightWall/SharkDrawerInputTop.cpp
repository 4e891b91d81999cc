#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"

const std::vector<int> SharkDrawerInputTop::DEFAULT_BAR_LIST{0, 0, 0, 0, 0};
const std::vector<int> SharkDrawerInputTop::CORRECT_BAR_LIST{3, 2, 3, 2, 1};
// Defined after the default list, which it copies.
std::vector<int> SharkDrawerInputTop::currentBarList = DEFAULT_BAR_LIST;
