#include "ObjectLayers/BackWall/JellyfishGreen.h"

JellyfishGreen* JellyfishGreen::create()
{
    return eng::createObject<JellyfishGreen>();
}

// No fish school of its own.
JellyfishGreen::JellyfishGreen() : PictureView(LAYER_NAME, std::nullopt)
{
}
