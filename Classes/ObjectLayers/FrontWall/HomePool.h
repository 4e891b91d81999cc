#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The home pool close up: the air pump sets it up and then, once the pump shows in full, the bucket
// of water fills it; a tap anywhere uses the selected one. When the animal has come the anchor lies
// there to be picked up. Owned by the game scene's view stack.
class HomePool : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "HomePool.csb";

    static HomePool* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks the pump "obj", whose opacity tells the pool is set up.
    bool init() override;
    void loadLayer() override;

private:
    void usePool();

    eng::ui::Widget* left = nullptr;
    // the pump; fully opaque once the pool is set up
    eng::ui::Widget* obj = nullptr;
    eng::ui::Widget* water = nullptr;
    eng::ui::Widget* animal = nullptr;
    // the anchor's pick-up spot
    eng::ui::Widget* item = nullptr;
};
