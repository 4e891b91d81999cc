#include "ObjectLayers/RightWall/WelcomBoard.h"

WelcomBoard* WelcomBoard::create()
{
    return eng::createObject<WelcomBoard>();
}

// No fish school of its own.
WelcomBoard::WelcomBoard() : PictureView(LAYER_NAME, std::nullopt)
{
}
