/*
 * Supplies PictureView with its layout and fish school; Station opens it on a tap.
 */
#include "ObjectLayers/LeftWall/JellyfishBlue.h"

JellyfishBlue* JellyfishBlue::create()
{
    return eng::createObject<JellyfishBlue>();
}

JellyfishBlue::JellyfishBlue() : PictureView(LAYER_NAME, FishSchool{{396.0f, 590.0f, 500.0f, 700.0f}, 3.0f, 0.7f})
{
}
