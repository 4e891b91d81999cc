#include "ObjectLayers/RightWall/CastleBottle.h"

CastleBottle* CastleBottle::create()
{
    return eng::createObject<CastleBottle>();
}

// No fish school of its own.
CastleBottle::CastleBottle() : PictureView(LAYER_NAME, std::nullopt)
{
}
