/*
 * Supplies PictureView with its layout and fish school; Station::tapSand opens it.
 */
#include "ObjectLayers/LeftWall/Lighthouse.h"

Lighthouse* Lighthouse::create()
{
    return eng::createObject<Lighthouse>();
}

Lighthouse::Lighthouse() : PictureView(LAYER_NAME, FishSchool{{320.0f, 390.0f, 640.0f, 600.0f}, 4.0f, 1.0f})
{
}
