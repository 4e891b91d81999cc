#include "ObjectLayers/FrontWall/PoolBottle.h"

PoolBottle* PoolBottle::create()
{
    return eng::createObject<PoolBottle>();
}

// No fish school of its own.
PoolBottle::PoolBottle() : PictureView(LAYER_NAME, std::nullopt)
{
}
