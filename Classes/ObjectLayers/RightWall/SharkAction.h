#pragma once

#include <functional>

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Widget;
}

// The shark's flight once its fuse is lit: five steps, each a picture over the last, joined by black
// cross-fades; the shark shrinks into the moon, and the view closes itself 25.5 s after it was built.
// Taps are blocked throughout, except after the clear, when step 2 hides a bonus piece. Owned by the
// game scene's view stack.
class SharkAction : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "SharkAction.csb";

    static SharkAction* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks a picture, the black cover or a node a step moves.
    bool init() override;
    // The cut-scene shows nothing from the state and lays no fish.
    void loadLayer() override;

    // the steps, each ending in a cross-fade to the next
    void action1();
    void action2();
    void action3();
    void action4();
    void action5();
    // The black cover fades in and out; callback runs while the screen is fully black.
    void fade(std::function<void()> callback);
    using ObjectLayer::close;
    // Takes the cut-scene off the stack 1 s from now.
    void close();

private:
    // node sets off delaySeconds from now and reaches target moveSeconds later.
    void fly(eng::Node* node, float delaySeconds, const eng::Vec2& target);
    // The shark shrinks into the moon over moveSeconds.
    void shrinkIntoMoon();

    // the pictures "2" to "5" and the black cover, children of the layout's root
    eng::Node* picture2 = nullptr;
    eng::Node* picture3 = nullptr;
    eng::Node* picture4 = nullptr;
    eng::Node* picture5 = nullptr;
    eng::Node* black = nullptr;
    // seconds of each flight move
    float moveSeconds = 3.0f;
    // what the steps move, and the bonus spot of step 2
    eng::Node* frontObj = nullptr;
    eng::Node* obj2 = nullptr;
    eng::Node* obj3 = nullptr;
    eng::Node* obj4 = nullptr;
    eng::Node* moon = nullptr;
    eng::ui::Widget* bonus = nullptr;
};
