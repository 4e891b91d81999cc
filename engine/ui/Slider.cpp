/*
 * Turns touches into a whole percent by mapping the finger's local x onto the width.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

Slider* Slider::create()
{
    return createObject<Slider>();
}

bool Slider::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent)
{
    percent_ = std::clamp(percent, 0, 100);
}

void Slider::onTouchEvent(TouchEventType type, const Vec2& worldPoint)
{
    const float width = getContentSize().width;
    // ENDED and CANCELED leave the percent as the last move set it; a width of 0 must not reach
    // the division below.
    if ((type != TouchEventType::BEGAN && type != TouchEventType::MOVED) || width <= 0.0f)
        return;
    // On a slider 300 wide, a local x of 100 gives 0.333 and so 33 percent.
    const float x = convertToNodeSpace(worldPoint).x;
    // Clamp before rounding so that a finger far outside cannot overflow the int.
    const float fraction = std::clamp(x / width, 0.0f, 1.0f);
    setPercent(static_cast<int>(std::lround(fraction * 100.0f)));
}

} // namespace eng::ui
