#pragma once

#include "engine/action/PropertyTo.h"

namespace eng {

// Turns the target from its rotation at the start to a given angle, the literal way: from 0 to 1000
// degrees it spins almost three turns, and it never takes a shorter way round.
class RotateTo : public PropertyTo {
public:
    // seconds; degrees, clockwise
    static RotateTo* create(float seconds, float degrees);

private:
    RotateTo() = default;
    float readProperty(const Node& target) const override;
    void writeProperty(Node& target, float value) const override;
};

} // namespace eng
