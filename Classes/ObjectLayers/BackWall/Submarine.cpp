#include "ObjectLayers/BackWall/Submarine.h"

std::vector<bool> Submarine::currentScrewFlgs{true, true, true, true};
