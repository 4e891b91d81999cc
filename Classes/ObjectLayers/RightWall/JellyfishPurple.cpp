#include "ObjectLayers/RightWall/JellyfishPurple.h"

JellyfishPurple* JellyfishPurple::create()
{
    return eng::createObject<JellyfishPurple>();
}

// No fish school of its own.
JellyfishPurple::JellyfishPurple() : PictureView(LAYER_NAME, std::nullopt)
{
}
