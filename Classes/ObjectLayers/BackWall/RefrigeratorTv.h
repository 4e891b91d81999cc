#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The television beside the refrigerator, close up: no taps, two pictures that follow the remote
// control and the match. Owned by the game scene's view stack.
class RefrigeratorTv : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "RefrigeratorTv.csb";

    static RefrigeratorTv* create();
    using ObjectLayer::init;
    bool init() override;
    // The picture of the switched-on set shows from the remote's use until the match is got; the
    // match's picture once it is spent.
    void loadLayer() override;

private:
    eng::ui::Widget* tvPicture = nullptr;
    eng::ui::Widget* objPicture = nullptr;
};
