#pragma once

#include <array>

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The exit door, with the submarine in front of it, the gas-station panel and the door chest beside
// it. The submarine leaves once the gas-station panel is solved, uncovering the door; the door opens
// once its panel is solved, and a tap on the open door runs the ending into the clear screen. After
// the clear the submarine is back, covering the door, for the bonus hunt. Owned by the game scene's
// view stack.
class DoorView : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "DoorView.csb";

    static DoorView* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front" or the open door "dooropen".
    bool init() override;
    // The submarine, its hatch and screws, the panel and door zones from the saved state, and the
    // one-shot departure of the submarine and opening of the door.
    void loadLayer() override;

    // The door fades open over 2 s with its sound; input is ignored meanwhile.
    void openDoor();
    // The submarine and its open hatch fade away over 2 s.
    void submarine();
    // The ending: input blocked, the view zooms into the doorway while the music and then the screen
    // fade to white; 5 s after the tap the play time is saved and the clear screen fades in over 2 s.
    // Off the game scene it logs and does nothing.
    void escape();

private:
    void tapDoor();
    // The door shows shut: no opening has begun in this view.
    bool isDoorShut() const;

    eng::ui::Widget* inputButton = nullptr;
    eng::ui::Widget* door = nullptr;
    eng::ui::Widget* boat = nullptr;
    eng::ui::Widget* doorOpen = nullptr;
    eng::ui::Widget* hatchOpen = nullptr;
    eng::ui::Widget* bride = nullptr;
    eng::ui::Widget* bonusMarker = nullptr;
    // the submarine's screw pictures "1" to "4"; one the layout lacks is null
    std::array<eng::ui::Widget*, 4> screws{};
};
