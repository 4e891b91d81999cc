#include "ObjectLayers/RightWall/MannequinWatch.h"

MannequinWatch* MannequinWatch::create()
{
    return eng::createObject<MannequinWatch>();
}

// No fish school of its own.
MannequinWatch::MannequinWatch() : PictureView(LAYER_NAME, std::nullopt)
{
}
