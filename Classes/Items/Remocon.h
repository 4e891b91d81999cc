#pragma once

#include "Items/ItemLayer.h"

class GameScene;
class RefrigeratorTv;
namespace eng::ui {
class ImageView;
}

// The remote control (item 1004) in its close-up: the first tap turns it over, the second opens the
// battery compartment, a tap with the battery (1019) selected puts it in, and from then on a tap is
// the power button, which switches the television on. Owned by the close-up's frame.
class Remocon : public ItemLayer {
public:
    static constexpr char LAYER_NAME[] = "Remocon.csb";

    // Null, logged, when "Remocon.csb" lacks a node the remote needs.
    static Remocon* createWithItemType(ItemManager::ItemType item);
    bool initWithItemType(ItemManager::ItemType item);

    // The power button: the remote is spent and 1 s later the close-up closes. With the television
    // close-up on top, taps are blocked for 2 s and that view is refreshed; anywhere else they are
    // blocked for 5.5 s and the television animation plays.
    void action();
    // The battery goes in: it shows for 1.5 s and the compartment and the back fade out; the battery
    // is spent and taps are ignored for 2.5 s.
    void insertBattery();

private:
    // The first matching step of the remote's taps.
    void tap();
    // The running game scene; null elsewhere.
    static GameScene* gameScene();
    // The television close-up when it is the top view of scene's stack, else null.
    static RefrigeratorTv* tvOnTop(const GameScene* scene);

    eng::ui::ImageView* backNode = nullptr;
    eng::ui::ImageView* openNode = nullptr;
    eng::ui::ImageView* batteryNode = nullptr;
};
