#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The whale seen from the pool: a tap on it opens its close-up, and its eye darts round in the
// whale's five-step motion, which starts over whenever the view comes on top. Owned by the game
// scene's view stack.
class WhaleView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WhaleView.csb";

    static WhaleView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // The eye's motion from where it stands.
    void action();

private:
    // a child of the layout's root, beside "front"
    eng::Node* eye = nullptr;
};
