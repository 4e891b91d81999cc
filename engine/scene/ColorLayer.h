#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace eng {

// A layer filled with one colour. The colour's alpha becomes the layer's opacity; after that the two
// are independent, so a (0,0,0,0) layer faded to 204 is an 80 % black dim.
class ColorLayer : public Layer {
public:
    ColorLayer() = default;
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    // Sized to the window.
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

};

} // namespace eng
