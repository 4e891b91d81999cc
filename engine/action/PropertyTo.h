#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace eng {

// Base of the actions that take one float property of the target (scale, rotation) from its value at
// the start to a given value, in a straight line; the last frame sets exactly the given value.
class PropertyTo : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    PropertyTo() = default;
    bool initWithValue(float seconds, float value);
    virtual float readProperty(const Node& target) const = 0;
    virtual void writeProperty(Node& target, float value) const = 0;

private:
    float fromValue_ = 0.0f;
    float toValue_ = 0.0f;
};

} // namespace eng
