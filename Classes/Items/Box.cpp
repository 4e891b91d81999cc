#include "Items/Box.h"

const std::vector<int> Box::DEFAULT_BAR_LIST{0, 0, 0};
const std::vector<int> Box::CORRECT_BAR_LIST{3, 5, 1};
// Defined after the default list, which it copies.
std::vector<int> Box::currentBarList = DEFAULT_BAR_LIST;
