/*
 * Supplies PictureView with its layout and fish school, nothing more.
 */
#include "ObjectLayers/LeftWall/Seal.h"

Seal* Seal::create()
{
    return eng::createObject<Seal>();
}

Seal::Seal() : PictureView(LAYER_NAME, FishSchool{{562.0f, 948.0f, 160.0f, 280.0f}, 2.0f, 0.5f})
{
}
