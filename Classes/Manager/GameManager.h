#pragma once

#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

class BaseLayer;

// Shared switches of the game: which overlay is open, the tap mute GameManager::isTouch, and the two
// ways of blocking every touch for a while with an invisible modal layer on the current screen layer.
// A singleton made on first use; never placed in a scene.
class GameManager : public eng::Node {
public:
    // While set, taps wired through BaseLayer::setWidgetEvent do nothing.
    static bool isTouch;

    static GameManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    ~GameManager() override;

    // overlay flags, set by the overlays' constructors and cleared by their destructors
    void setItemViewLayerFlg(bool open) { itemViewLayerFlg = open; }
    bool isItemViewLayer() const { return itemViewLayerFlg; }
    void setMenuLayerFlg(bool open) { menuLayerFlg = open; }
    bool isMenuLayer() const { return menuLayerFlg; }
    void setTutorialFlg(bool open) { tutorialFlg = open; }
    bool isTutorialLayer() const { return tutorialFlg; }

    // the interaction block: one at a time; a second begin changes nothing, an end without one does
    // nothing
    void beginIgnoringInteractionEvents();
    // seconds; also schedules an end on the current screen layer, so with overlapping timed blocks the
    // earliest end lifts the block
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();

    // A further block of its own for seconds, independent of the interaction block and of each other.
    void createTouchBlockLayer(float seconds);

    // relays into the running game scene; elsewhere they do nothing
    // The back button mutes and the scene's block panel catches taps while enabled is false.
    void setGameSceneTouchEnabled(bool enabled);
    // The fish school of a room view: area is read as centre x, centre y, width, height; its height is
    // lowered by scale x 128 first. seconds is the time a fish takes to cross the area. Logged off the
    // game scene.
    void setupFish(eng::Rect area, float seconds, float scale);

private:
    static GameManager* create();

    // An invisible layer of colour (red, green, blue, 0) over the whole canvas, ahead of every widget,
    // added to the current screen layer; null, logged, when there is no screen layer.
    static BaseLayer* addBlockLayer(const char* caller, uint8_t red, uint8_t green, uint8_t blue);
    // Drops the interaction block once its screen layer has left: the block went with it.
    void forgetDepartedBlockLayer();

    static GameManager* game;
    bool itemViewLayerFlg = false;
    bool menuLayerFlg = false;
    bool tutorialFlg = false;
    // The interaction block while one exists; retained, so that it cannot dangle once its screen layer
    // is gone.
    BaseLayer* blockLayer = nullptr;
};
