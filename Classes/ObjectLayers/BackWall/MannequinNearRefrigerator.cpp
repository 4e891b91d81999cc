/*
 * Passes its layout and a fish school to the base picture view, which does the rest.
 */
#include "ObjectLayers/BackWall/MannequinNearRefrigerator.h"

MannequinNearRefrigerator* MannequinNearRefrigerator::create()
{
    return eng::createObject<MannequinNearRefrigerator>();
}

MannequinNearRefrigerator::MannequinNearRefrigerator()
    : PictureView(LAYER_NAME, FishSchool{{442.0f, 838.0f, 250.0f, 550.0f}, 2.0f, 0.5f})
{
}
