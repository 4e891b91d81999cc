#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// The water service beside the platform: the faucet lever is fitted first, then the bucket is filled
// there and comes back as the bucket of water. A tap anywhere in the view uses the selected item.
// Owned by the game scene's view stack.
class WaterService : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WaterService.csb";

    static WaterService* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front" or the fitted lever "obj".
    bool init() override;
    // The lever shows once it has been fitted; no fish school.
    void loadLayer() override;

private:
    void tap();
    // The lever fully shown: fitted, and its fade-in over.
    bool isLeverFitted() const;
    // The bucket fills for 5 s with its water sounds, then goes back into the bar as the bucket of
    // water; input is ignored meanwhile.
    void fillBucket();

    eng::Node* lever = nullptr;
    eng::Node* filling = nullptr;
};
