#pragma once

#include "ObjectLayers/DrawerChest.h"

// The shark chest: two rows of bars and a press order lock its drawers, which hold the remote control,
// the bandage and the chili pepper. Owned by the game scene's view stack.
class SharkDrawer : public DrawerChest {
public:
    static constexpr char LAYER_NAME[] = "SharkDrawer.csb";

    static SharkDrawer* create();
    SharkDrawer();
};
