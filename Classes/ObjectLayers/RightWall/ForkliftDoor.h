#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Widget;
}

// The forklift in front of the castle's door. Its panel unlocks the door, and the fork fades in 1 s
// after the view first sees it solved; the door then opens on a tap, showing what lies behind it, and
// a second tap enters the castle. Before the panel is solved the invisible fork opens the welcome
// board. The door starts shut on every visit. Owned by the game scene's view stack.
class ForkliftDoor : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "ForkliftDoor.csb";

    static ForkliftDoor* create();
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    // The fork fades in over 1 s.
    void open();

private:
    void tapDoor();

    eng::ui::Widget* fork = nullptr;
    // opacity 0 while shut, 255 while open
    eng::ui::Widget* door = nullptr;
    // what shows through the open door
    eng::Node* item = nullptr;
    eng::Node* fish = nullptr;
    eng::Node* animal = nullptr;
    eng::Node* obj = nullptr;
    eng::Node* input = nullptr;
};
