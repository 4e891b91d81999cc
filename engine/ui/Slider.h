#pragma once

#include "engine/ui/Widget.h"

namespace eng::ui {

// A horizontal slider holding a percent from 0 to 100. While the finger holds it, the percent follows
// the finger's x across the slider's width, clamped, and is updated before the touch is reported.
class Slider : public Widget {
public:
    Slider() = default;
    static Slider* create();
    bool init() override;

    // Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }

protected:
    void onTouchEvent(TouchEventType type, const Vec2& worldPoint) override;

private:
    int percent_ = 0;
};

} // namespace eng::ui
