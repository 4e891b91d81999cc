#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The dolphin close up: given the book with a tap anywhere, it takes it and sends the player back to
// the castle, closing the dolphin view as well. Owned by the game scene's view stack.
class Dolphin : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Dolphin.csb";

    static Dolphin* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks the book's picture.
    bool init() override;
    void loadLayer() override;

    using ObjectLayer::close;
    // Closes this view and the dolphin view below it 1 s from now.
    void close();

private:
    void giveBook();

    eng::Node* obj = nullptr;
};
