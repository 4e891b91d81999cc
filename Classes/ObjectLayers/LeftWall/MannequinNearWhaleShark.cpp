/*
 * Supplies PictureView with its layout and fish school and adds no behaviour of its own.
 */
#include "ObjectLayers/LeftWall/MannequinNearWhaleShark.h"

MannequinNearWhaleShark* MannequinNearWhaleShark::create()
{
    return eng::createObject<MannequinNearWhaleShark>();
}

MannequinNearWhaleShark::MannequinNearWhaleShark() : PictureView(LAYER_NAME, FishSchool{{75.0f, 625.0f, 120.0f, 150.0f}, 2.0f, 0.5f})
{
}
