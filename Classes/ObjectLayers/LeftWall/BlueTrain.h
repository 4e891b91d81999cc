#pragma once

#include "ObjectLayers/LeftWall/TrainView.h"

namespace eng {
class Node;
}

// The blue train at the station, locked by its press-order panel. A fish waits inside and swims away
// when the train opens; after the clear a bonus piece hides behind the door. Owned by the game scene's
// view stack.
class BlueTrain : public TrainView {
public:
    static constexpr char LAYER_NAME[] = "BlueTrain.csb";

    static BlueTrain* create();
    BlueTrain();

protected:
    void lookUpParts() override;
    // The fish shows, through the window and behind the door, until the train is opened.
    void showInside(bool opened) override;
    // The fish swims out to the left once the door is open.
    void openInside() override;
    // The bonus piece fades in while it is still to be found.
    void showBehindDoor() override;

private:
    eng::Node* fish = nullptr;
    eng::Node* innerFish = nullptr;
    eng::ui::Widget* rabbit = nullptr;
};
