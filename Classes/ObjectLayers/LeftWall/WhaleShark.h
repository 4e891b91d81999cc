#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
class ParticleSystem;
} // namespace eng

// The whale shark's close-up. The chili pepper is thrown at it: the picture flies up and falls back
// under the physics world's gravity, spinning and shrinking, and 4 s later the whale shark's eye and
// fire show until the clear. After the throw the cotton candy buys the shovel. From here the stomach
// picture opens once the blue train has been opened, and after the clear a bonus piece hides here.
// A tap anywhere in the view uses the selected item. Owned by the game scene's view stack.
class WhaleShark : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "WhaleShark.csb";

    static WhaleShark* create();
    using ObjectLayer::init;
    bool init() override;
    // The way into the stomach, and the eye and the fire that the throw leaves until the clear.
    void loadLayer() override;

    // Throws the chili pepper; touches are swallowed for 4 s.
    void shoot();
    // Gives widget a dynamic circle body of mass 50, radius a quarter of its scaled width, with the
    // three bitmasks; all 0 collide with nothing and report no contact.
    static void setupObejct(eng::ui::Widget* widget, int categoryBitmask, int collisionBitmask, int contactTestBitmask);

private:
    void tap();
    // The cotton candy goes to the whale shark, the shovel comes back 3 s later.
    void feed();
    // The pepper shrinks in 100 steps while it flies.
    void shrinkBullet();
    void showAfterEffect(bool shown);

    eng::Node* obj = nullptr;
    eng::Node* action = nullptr;
    eng::ui::Widget* bullet = nullptr;
    eng::Node* eye = nullptr;
    eng::ParticleSystem* particle = nullptr;
};
