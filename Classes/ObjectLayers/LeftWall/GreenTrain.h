#pragma once

#include "ObjectLayers/LeftWall/TrainView.h"

// The green train at the station, locked by its dial panel; the binoculars lie behind its door.
// Owned by the game scene's view stack.
class GreenTrain : public TrainView {
public:
    static constexpr char LAYER_NAME[] = "GreenTrain.csb";

    static GreenTrain* create();
    GreenTrain();

protected:
    void lookUpParts() override;
    // The binoculars fade in with the door unless they have been got.
    void openInside() override;
    // The binoculars show unless they have been got.
    void showBehindDoor() override;

private:
    eng::ui::Widget* item = nullptr;
};
