#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The dolphin in the sea beyond the castle: the bride, placed with a tap anywhere, opens the way to
// the dolphin close-up. The game scene shows the first sea behind it. Owned by the game scene's view
// stack.
class DolphinView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "DolphinView.csb";

    static DolphinView* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front" or the way to the dolphin "touch".
    bool init() override;
    void loadLayer() override;
    Backdrop getBackdrop() const override { return Backdrop::SEA1; }

    // Spends the bride and shows her beside the dolphin.
    void addBrige();

private:
    eng::Node* obj = nullptr;
    eng::Node* touch = nullptr;
    eng::Node* left = nullptr;
};
