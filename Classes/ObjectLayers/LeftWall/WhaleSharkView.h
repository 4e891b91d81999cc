#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The whale-shark tank: the whale shark, the white bear and a mannequin open their close-ups; the tank
// shows the fish that left the blue train, the bear's cut way, the fire of the thrown pepper until the
// clear, and where the whale shark's bonus piece hides. Owned by the game scene's view stack.
class WhaleSharkView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WhaleSharkView.csb";

    static WhaleSharkView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    eng::Node* fish = nullptr;
    eng::Node* obj = nullptr;
    eng::Node* rabbit = nullptr;
    eng::Node* particle = nullptr;
};
