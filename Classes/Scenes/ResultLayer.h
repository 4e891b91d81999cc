#pragma once

#include <string>

#include "Common/BaseLayer.h"

namespace eng {
class Event;
class Node;
class Touch;
namespace ui {
class Text;
class Widget;
} // namespace ui
} // namespace eng

// The result counters of the clear screen: over a drum roll the play time, the taps and the hints
// viewed spin with random figures, and three taps reveal the stored values one by one, each with a
// burst of stars; "ok" (or the skip after a yes/no question) closes the counters and resets the stored
// values for the next game. The clear screen owns it as a child and starts it with show().
class ResultLayer : public BaseLayer {
public:
    static constexpr char LAYER_NAME[] = "ResultLayer.csb";

    // Null, logged, when "ResultLayer.csb" lacks a node the counters need.
    static ResultLayer* create();
    using BaseLayer::init;
    bool init() override;

    // Starts the drum roll and the spinning; the skip answers from here on. Does nothing once shown.
    void show();

    // touch: while reveal taps are on the layer takes every touch on the screen, wherever it lands;
    // otherwise every touch passes to what lies below
    bool claimsTouch(const eng::Vec2& location) const override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // One reveal: time, then taps, then hints; later calls do nothing.
    void result();
    // A burst of stars at point, in the layer's coordinates, gone after 2 s.
    void showParticle(const eng::Vec2& point);
    // Resets the stored counters and fades the counters out; the layer stays, invisible.
    void close();

    // read by the clear screen
    bool isShown() const { return shown; }
    bool isTapEnabled() const { return tapEnabled; }
    // The closing fade has ended.
    bool isFinished() const { return finished; }

private:
    void askToSkip();
    // Stops the counter's spinning, shows its stored value and bursts stars at its left edge.
    void reveal(eng::ui::Text* counter, const std::string& value);
    void spin(eng::ui::Text* counter, std::string (*figure)());

    eng::Node* rootNode = nullptr;
    eng::ui::Text* timeCountText = nullptr;
    eng::ui::Text* touchCountText = nullptr;
    eng::ui::Text* hintCountText = nullptr;
    eng::ui::Widget* okButton = nullptr;
    eng::ui::Widget* skipButton = nullptr;
    // The counter the next tap reveals: 0 time, 1 taps, 2 hints, 3 all shown.
    int stage = 0;
    bool shown = false;
    bool tapEnabled = false;
    bool finished = false;
};
