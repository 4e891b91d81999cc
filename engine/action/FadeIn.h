#pragma once

#include "engine/action/FadeTo.h"

namespace eng {

// Fades the target in to full opacity (255) from its opacity at the start.
class FadeIn : public FadeTo {
public:
    // seconds
    static FadeIn* create(float seconds);

private:
    FadeIn() = default;
};

} // namespace eng
