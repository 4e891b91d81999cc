#pragma once

#include <string>

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class ParticleSystem;
}
namespace eng::ui {
class ImageView;
class Widget;
} // namespace eng::ui

// The main room: four walls (front, right, back, left) between which the player turns, each with tap
// zones that open the hub views behind it and pictures that show from the saved state what has been
// achieved there. The bottom of the game scene's view stack, never popped; owned by that stack.
class HomeLayer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    // Null when the base layer fails or "HomeLayer.csb" lacks a wall.
    static HomeLayer* create();
    using ObjectLayer::init;
    bool init() override;

    void loadLayer() override;

private:
    void lookUpFront(eng::ui::Widget* wall);
    void lookUpRight(eng::ui::Widget* wall);
    void lookUpLeft(eng::ui::Widget* wall);
    void lookUpBack(eng::ui::Widget* wall);

    // front
    eng::ui::ImageView* pool = nullptr;
    eng::ui::ImageView* animal = nullptr;
    eng::ui::ImageView* frontObj = nullptr;
    eng::ui::ImageView* frontLeft = nullptr;
    eng::ui::ImageView* frontRight = nullptr;
    // right
    eng::ui::ImageView* rightOpen = nullptr;
    eng::ui::ImageView* shark = nullptr;
    eng::ui::ImageView* rightObj = nullptr;
    eng::ui::ImageView* rightLeft = nullptr;
    eng::ui::ImageView* rightRight = nullptr;
    eng::ui::ImageView* rightRabbit = nullptr;
    // left
    eng::ui::ImageView* fish = nullptr;
    eng::ui::ImageView* green = nullptr;
    eng::ui::ImageView* blue = nullptr;
    eng::ui::ImageView* leftLeft = nullptr;
    eng::ui::ImageView* leftRight = nullptr;
    eng::ui::ImageView* leftRabbit = nullptr;
    eng::ParticleSystem* particle = nullptr;
    // back
    eng::ui::ImageView* boat = nullptr;
    eng::ui::ImageView* backOpen = nullptr;
    eng::ui::ImageView* box = nullptr;
    eng::ui::ImageView* tv = nullptr;
    eng::ui::ImageView* backLeft = nullptr;
    eng::ui::ImageView* backRight = nullptr;
    eng::ui::ImageView* backRabbit = nullptr;
    eng::ui::ImageView* bonus = nullptr;
};
