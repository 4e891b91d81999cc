#pragma once

#include "engine/action/MoveTo.h"

namespace eng {

// Moves the target by a vector from its position at the start; it ends exactly on start + vector.
class MoveBy : public MoveTo {
public:
    // seconds; vector in the parent's coordinates
    static MoveBy* create(float seconds, const Vec2& vector);

private:
    MoveBy() = default;
    Vec2 endFrom(const Vec2& start) const override;
};

} // namespace eng
