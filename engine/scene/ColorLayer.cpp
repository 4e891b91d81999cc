/*
 * Sets up a layer with one colour and a fixed size. The other creation paths end in the
 * three-argument initWithColor, which splits the colour into an RGB part and an opacity; without a
 * given size, the window's size at that moment is used.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/core/Director.h"

namespace eng {

ColorLayer* ColorLayer::create(const Color4B& color)
{
    auto* layer = new ColorLayer();
    return autoreleaseIfInitialised(layer, layer->initWithColor(color));
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height)
{
    auto* layer = new ColorLayer();
    return autoreleaseIfInitialised(layer, layer->initWithColor(color, width, height));
}

bool ColorLayer::init()
{
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool ColorLayer::initWithColor(const Color4B& color)
{
    const Size window = Director::getInstance().getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height)
{
    // The qualified call matters: plain init() would reach this class's override and recurse.
    if (!Layer::init())
        return false;
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size{width, height});
    return true;
}

} // namespace eng
