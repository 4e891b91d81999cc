#pragma once

#include "Common/BaseLayer.h"

// Opens the memo pad on the current screen layer, once the game scene or the tutorial has enabled it.
// A singleton that holds a reference to itself for the whole process; never placed in a scene.
class MemoManager : public BaseLayer {
public:
    static MemoManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    using BaseLayer::init;
    bool init() override;

    // Slides the current screen layer's memo pad in, making it on the first call; nothing while enabled
    // is false.
    void show();

    // Set by the game scene once it has started and by the tutorial, cleared when the game scene goes.
    bool enabled = false;

private:
    static MemoManager* create();

    static MemoManager* obj;
};
