#pragma once

#include <vector>

#include "ObjectLayers/BarInput.h"

// The three bars of the exit door's lock (each 1 to 5), under an arrow that the panel raises into
// place.
// The live entry outlives every opening of the panel until a new game; it is never saved.
class DoorInput : public BarInput {
public:
    static constexpr char LAYER_NAME[] = "DoorInput.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    static DoorInput* create();
    DoorInput();

protected:
    void lookUpParts() override;

private:
    eng::Node* arrowImage = nullptr;
};
