#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The home pool and what stands round it: the pool opens its close-up, the anemone chest's corner and
// the whale open theirs. The pool shows set up, filled, and with its animal and the anchor as the
// state has them, and water rings rise from it for as long as the view lives. Owned by the game
// scene's view stack.
class HomePoolView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "HomePoolView.csb";

    static HomePoolView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // A first ring at once, then one every 1.5 s.
    void createRing();

private:
    // transparent until the pump has set the pool up, and always tappable
    eng::ui::Widget* pool = nullptr;
    eng::ui::Widget* water = nullptr;
    eng::ui::Widget* animal = nullptr;
    // the anchor's picture; it is picked up in the close-up
    eng::ui::Widget* item = nullptr;
};
