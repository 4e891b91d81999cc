#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

// Fades the target out to opacity 0 from its opacity at the start.
class FadeOut : public FadeTo {
public:
    // seconds
    static FadeOut* create(float seconds);

private:
    FadeOut() = default;
};

} // namespace eng
