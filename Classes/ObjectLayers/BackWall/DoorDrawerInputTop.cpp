#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"

const std::vector<int> DoorDrawerInputTop::DEFAULT_PASSWORDS{0, 0, 0, 0};
const std::vector<int> DoorDrawerInputTop::CORRECT_PASSWORDS{3, 0, 7, 3};
// Defined after the default list, which it copies.
std::vector<int> DoorDrawerInputTop::currentPasswords = DEFAULT_PASSWORDS;
