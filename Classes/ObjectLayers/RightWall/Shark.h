#pragma once

#include "ObjectLayers/RightWall/SharkCornerView.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Widget;
}

// The shark with its fuse: a match lights it, and 3 s later the shark's flight plays over this view.
// Taps also open the whale on the screen and the shark chest; a marker shows while the whale's bonus
// piece is still to be found. Owned by the game scene's view stack.
class Shark : public SharkCornerView {
public:
    static constexpr char LAYER_NAME[] = "Shark.csb";

    static Shark* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // Sparks at the fuse's tip 0.1 s from now; they stop after 1.5 s and go after 2 s.
    void showParticle();

private:
    // The fuse takes either match: it spends the match, and the bonus match once the flight's bonus
    // piece has been found.
    void lightFuse();

    eng::ui::Widget* obj = nullptr;
    eng::Node* rabbit = nullptr;
};
