#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class ParticleSystem;
}

// The whale on the television screen: before the clear it spouts the blue train's press code every
// 14.5 s (left for 1, both for 2, right for 3); after the clear it is still and hides a bonus piece.
// Owned by the game scene's view stack.
class WhaleOnTv : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WhaleOnTv.csb";

    static WhaleOnTv* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // One series of six spouts, 2 s apart.
    void showParticle();

private:
    // The spouts of one press of the code.
    void spout(int press);

    eng::ParticleSystem* left = nullptr;
    eng::ParticleSystem* right = nullptr;
};
