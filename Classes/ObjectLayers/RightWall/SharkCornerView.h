#pragma once

#include "ObjectLayers/ObjectLayer.h"

// Base of the two views of the shark corner that show the shark with its two showers of sparks, "left"
// and "right" under "front": the corner's hub and the shark itself. Owned by the game scene's view
// stack.
class SharkCornerView : public ObjectLayer {
protected:
    // Before the clear the showers start again every 1.5 s for as long as the view lives; after it
    // they stay still. A shower the layout lacks is logged and left out.
    void startSparks();
};
