#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The station: a platform where the train called on the dial panel stands, the panel itself, the water
// service, a blue jellyfish and, with no train at the platform, a patch of sand that looks out to the
// lighthouse through the binoculars. Owned by the game scene's view stack.
class Station : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Station.csb";

    static Station* create();
    using ObjectLayer::init;
    bool init() override;
    // The train that the station code calls, the fish in the shut blue train, the fitted lever and the
    // sand; a blue code entered before the match was spent is discarded first.
    void loadLayer() override;

private:
    // The binoculars selected (not spent) look out to the lighthouse; any other tap does nothing.
    void tapSand();

    eng::Node* blue = nullptr;
    eng::Node* green = nullptr;
    eng::Node* fish = nullptr;
    eng::Node* handle = nullptr;
    eng::ui::Widget* sand = nullptr;
};
