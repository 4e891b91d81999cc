#include "ObjectLayers/FrontWall/AnemoneDrawerInputTop.h"

const std::vector<int> AnemoneDrawerInputTop::DEFAULT_BAR_LIST{0, 0, 0, 0, 0, 0};
const std::vector<int> AnemoneDrawerInputTop::CORRECT_BAR_LIST{1, 0, 1, 1, 0, 1};
// Defined after the default list, which it copies.
std::vector<int> AnemoneDrawerInputTop::currentBarList = DEFAULT_BAR_LIST;
