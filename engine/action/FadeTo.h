#pragma once

#include <cstdint>

#include "engine/action/FiniteTimeAction.h"

namespace eng {

// Fades the target's own opacity from its value at the start to a given one. The values in between
// are whole numbers, truncated; the last frame sets exactly the given opacity.
class FadeTo : public FiniteTimeAction {
public:
    // seconds; opacity 0..255
    static FadeTo* create(float seconds, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    FadeTo() = default;
    bool initWithOpacity(float seconds, uint8_t opacity);

private:
    uint8_t fromOpacity_ = 0;
    uint8_t toOpacity_ = 0;
};

} // namespace eng
