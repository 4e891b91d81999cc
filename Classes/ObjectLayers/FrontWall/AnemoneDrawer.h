#pragma once

#include "ObjectLayers/DrawerChest.h"

// The anemone chest: the switches, the bars and the colours lock its drawers, which hold the
// screwdriver's top (its bonus copy after the clear), the battery and the faucet lever. Owned by the
// game scene's view stack.
class AnemoneDrawer : public DrawerChest {
public:
    static constexpr char LAYER_NAME[] = "AnemoneDrawer.csb";

    static AnemoneDrawer* create();
    AnemoneDrawer();
};
