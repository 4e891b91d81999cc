#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The statue of Poseidon: with the spear selected, a tap anywhere hands it over; the spear fades into
// the statue's hand and the cotton candy is given in exchange. Owned by the game scene's view stack.
class Poseidon : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Poseidon.csb";

    static Poseidon* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks the spear "obj".
    bool init() override;
    void loadLayer() override;

private:
    void handOverSpear();

    // the spear in the statue's hand: transparent until it is handed over, and always visible
    eng::ui::Widget* obj = nullptr;
};
