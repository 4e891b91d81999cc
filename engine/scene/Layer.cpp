#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace eng {

Layer* Layer::create()
{
    return createObject<Layer>();
}

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getWinSize());
    return Node::init();
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::onTouchMoved(Touch*, Event*)
{
}

void Layer::onTouchEnded(Touch*, Event*)
{
}

void Layer::onTouchCancelled(Touch*, Event*)
{
}

} // namespace eng
