/*
 * Hands PictureView the layout and fish area of this close-up.
 */
#include "ObjectLayers/FrontWall/Mannequin2.h"

Mannequin2* Mannequin2::create()
{
    return eng::createObject<Mannequin2>();
}

Mannequin2::Mannequin2() : PictureView(LAYER_NAME, FishSchool{{333.0f, 544.0f, 450.0f, 280.0f}, 2.0f, 0.5f})
{
}
