/*
 * Creates autoreleased touches whose three points start out equal; later moves leave the start
 * point alone.
 */
#include "engine/input/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& startLocation)
{
    auto* touch = new Touch(id, startLocation);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, const Vec2& startLocation)
    : id_(id), location_(startLocation), previousLocation_(startLocation), startLocation_(startLocation)
{
}

void Touch::setLocation(const Vec2& location)
{
    // Saved before the overwrite, or both points would be the new one.
    previousLocation_ = location_;
    location_ = location;
}

} // namespace eng
