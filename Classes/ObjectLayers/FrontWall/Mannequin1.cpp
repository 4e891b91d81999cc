/*
 * Gives PictureView this close-up's layout and the area of its fish.
 */
#include "ObjectLayers/FrontWall/Mannequin1.h"

Mannequin1* Mannequin1::create()
{
    return eng::createObject<Mannequin1>();
}

Mannequin1::Mannequin1() : PictureView(LAYER_NAME, FishSchool{{440.0f, 544.0f, 400.0f, 280.0f}, 2.0f, 0.5f})
{
}
