#include "engine/ui/Button.h"

namespace eng::ui {

Button* Button::create()
{
    return createObject<Button>();
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

} // namespace eng::ui
