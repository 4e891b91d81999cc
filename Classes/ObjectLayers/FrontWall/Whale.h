#pragma once

#include "ObjectLayers/PictureView.h"

namespace eng {
class Node;
}

// The whale close up: it darts round in its five-step motion for as long as the view lives, from where
// the layout placed it. Owned by the game scene's view stack.
class Whale : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "Whale.csb";

    static Whale* create();
    Whale();
    using ObjectLayer::init;
    bool init() override;

    // The whale's motion from where it stands.
    void action();

private:
    // the whale, a child of the layout's root beside "front"
    eng::Node* obj = nullptr;
};
