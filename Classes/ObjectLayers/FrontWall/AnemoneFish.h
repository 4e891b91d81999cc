#pragma once

#include "ObjectLayers/PictureView.h"

// The anemone fish close up: every 10 s, the first time at once, four rings rise from it one after
// the other, each growing to a size that tells one bar of the anemone chest's centre lock. Owned by
// the game scene's view stack.
class AnemoneFish : public PictureView {
public:
    static constexpr char LAYER_NAME[] = "AnemoneFish.csb";

    static AnemoneFish* create();
    AnemoneFish();
    using ObjectLayer::init;
    bool init() override;

    // One series of the four rings, the first 0.5 s from now and then every 1.5 s.
    void action();
};
