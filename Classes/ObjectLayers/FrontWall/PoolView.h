#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The pool side: three mannequins, a bottle and the statue of Poseidon, each opening its close-up;
// once the spear has been handed over it shows in the statue's hand. Owned by the game scene's view
// stack.
class PoolView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "PoolView.csb";

    static PoolView* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

private:
    // the spear in the statue's hand
    eng::ui::Widget* item = nullptr;
};
