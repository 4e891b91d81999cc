#pragma once

#include "ObjectLayers/DrawerChest.h"

// The chest beside the exit door: dials, bars and bars again lock its drawers, which hold the
// scissors, the match (its bonus copy after the clear) and the book; after the clear the top drawer
// also holds the bonus copy of the shovel. Owned by the game scene's view stack.
class DoorDrawer : public DrawerChest {
public:
    static constexpr char LAYER_NAME[] = "DoorDrawer.csb";

    static DoorDrawer* create();
    DoorDrawer();
};
