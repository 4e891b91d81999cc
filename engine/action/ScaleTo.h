#pragma once

#include "engine/action/PropertyTo.h"

namespace eng {

// Scales the target uniformly from its scale at the start to a given one.
class ScaleTo : public PropertyTo {
public:
    // seconds
    static ScaleTo* create(float seconds, float scale);

private:
    ScaleTo() = default;
    float readProperty(const Node& target) const override;
    void writeProperty(Node& target, float value) const override;
};

} // namespace eng
