#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"

const std::vector<int> AnemoneDrawerInputCenter::DEFAULT_BAR_LIST{1, 1, 1, 1};
const std::vector<int> AnemoneDrawerInputCenter::CORRECT_BAR_LIST{3, 2, 1, 2};
// Defined after the default list, which it copies.
std::vector<int> AnemoneDrawerInputCenter::currentBarList = DEFAULT_BAR_LIST;
