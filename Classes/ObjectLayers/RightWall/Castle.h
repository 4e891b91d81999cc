#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Widget;
}

// The castle behind the forklift door, guarded by the octopus: the bandage drives it away and frees
// the spear; then a tap where it sat plays a movie by state and leads on to the dolphin, or, once the
// dolphin has the book, to the bride and groom, whose movie also plays once by itself. The box and the
// bottle open close-ups. Owned by the game scene's view stack.
class Castle : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Castle.csb";

    static Castle* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks the octopus, the spear or the picture of its leaving.
    bool init() override;
    void loadLayer() override;

    // The bandage is spent on the octopus, which leaves over 2.5 s and frees the spear.
    void moveOctopus();
    using ObjectLayer::close;
    // The refusal of the octopus: smoke and a sound, and the castle closes itself after 2 s.
    void close();
    // Smoke over the middle of the view for 2.1 s.
    void showParticle();

private:
    void tapOctopus();
    // file plays over the screen for 5 s, starting delaySeconds from now; the view that next builds
    // is pushed under it 2 s from now.
    void playMovie(const char* file, float delaySeconds, ViewFactory next);
    // Once the book is spent, its movie and the bride and groom follow once in the whole game.
    void followBook();

    eng::Node* fish = nullptr;
    eng::Node* obj = nullptr;
    eng::ui::Widget* item = nullptr;
    // the octopus; once it has gone, an invisible tap zone in its place
    eng::ui::Widget* animal = nullptr;
    eng::Node* obj1 = nullptr;
    eng::Node* obj2 = nullptr;
    eng::Node* action = nullptr;
};
