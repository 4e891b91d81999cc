/*
 * Passes its layout name and fish school to PictureView, adding no behaviour itself.
 */
#include "ObjectLayers/LeftWall/WhaleSharkStomach.h"

WhaleSharkStomach* WhaleSharkStomach::create()
{
    return eng::createObject<WhaleSharkStomach>();
}

WhaleSharkStomach::WhaleSharkStomach() : PictureView(LAYER_NAME, FishSchool{{380.0f, 100.0f, 520.0f, 200.0f}, 3.0f, 0.2f})
{
}
