#pragma once

#include "ObjectLayers/RightWall/SharkCornerView.h"

namespace eng {
class Node;
}

// The shark corner: the television with the shark chest, a mannequin, the whale on a screen and the
// shark, which leaves once the match is spent and comes back after the clear. A marker shows while the
// whale's bonus piece is still to be found. Owned by the game scene's view stack.
class SharkDrawerView : public SharkCornerView {
public:
    static constexpr char LAYER_NAME[] = "SharkDrawerView.csb";

    static SharkDrawerView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Node* shark = nullptr;
    eng::Node* rabbit = nullptr;
};
