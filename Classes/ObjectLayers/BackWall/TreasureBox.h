#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The treasure box buried by the refrigerator: dug up with the shovel it gives the box; after the clear
// the bonus shovel digs at the same spot for a bonus piece. Owned by the game scene's view stack.
class TreasureBox : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "TreasureBox.csb";

    static TreasureBox* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front", the dig spot "obj" or the digging "action_".
    bool init() override;
    // The buried box and the bonus picture from the saved state; no fish school.
    void loadLayer() override;

private:
    void dig();
    // Half way through the dig: the shovel is spent and what lies there is given.
    void unearth(ItemManager::ItemType shovel);

    eng::ui::Widget* digSpot = nullptr;
    eng::ui::Widget* digAnimation = nullptr;
    eng::ui::Widget* bonusPicture = nullptr;
};
