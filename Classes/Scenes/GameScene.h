#pragma once

#include <functional>

#include "Common/Scene.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

class BonusListLayer;
class ItemListLayer;
class ObjectLayer;
namespace eng::ui {
class Button;
class ImageView;
class Widget;
} // namespace eng::ui

// The screen layer of the game itself: the header with the item bar and the bonus counter, the footer
// with the back button and the turn arrows, the stack of room views (the main room at the bottom, only
// the top one visible), the swimming fish behind them, the play clock and the tap count. Owned by its
// engine scene.
class GameScene : public Vantor::Scene {
public:
    // A fish picture is this long, in points, at scale 1.
    static constexpr float FISH_LENGTH = 128.0f;

    // Null, logged, when "GameScene.csb" lacks a node the screen needs or the main room cannot be built.
    static GameScene* create();
    bool init() override;
    // Disables the memo swipe and saves play time and taps once more.
    ~GameScene() override;

    // seconds; advances the play clock
    void update(float dt) override;
    // Play time, truncated to whole seconds, and the tap count into the settings store.
    void save();

    // view stack
    // Adds view to the container, pushes it and hides the view below it.
    void addObjectLayer(ObjectLayer* view);
    // Saves, shows and refreshes the view below, then closes and pops the top view. The main room is
    // never popped: with it alone on the stack this logs and does nothing.
    void removeObjectLayer();
    // count pops in a row, each refreshing the view that comes back on top; stops, logged, before the
    // main room.
    void removeObjectLayer(int count);
    // Refreshes every visible view, bottom to top.
    void loadObjectLayers();
    // Footer buttons and backdrops for the view top: arrows over the main room, back over any other,
    // and the sea backdrop that top names.
    void setBtnVisble(ObjectLayer* top);
    // A copy; element 0 is the main room, the last the top view.
    eng::Vector<ObjectLayer*> getObjectLayers() const;
    // The container of the room views.
    eng::ui::Widget* getLayer() const { return layer; }
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    // fish
    // Re-lays every fish inside area (read as centre x, centre y, width, height); seconds is the time a
    // fish takes to cross the area's width. Width and height below 1 point count as 1.
    void setupFish(float scale, const eng::Rect& area, float seconds);
    // Starts fish on one lap from just beyond the right edge of the fish area, then lap after lap.
    void setupFish(eng::ui::ImageView* fish);
    // The fish area as the last school laid it (centre x, centre y, width, height) and its seconds.
    const eng::Rect& getFishArea() const { return fishArea; }
    float getFishSwimTime() const { return fishSwimTime; }

    // touch blocking: false mutes the back button and lets the tag-0 panel catch taps
    void setTouchBlockEnabled(bool enabled);

    // bars
    // Places header and footer, hides their "layer" children, and shows both once the tutorial is done.
    void setVisibleBars();
    // Places header and footer and shows their "layer" children as the flags say.
    void setVisibleBars(bool headerLayer, bool footerLayer);

    // touch hooks, called by the relay with scene points; each passes the point to the top view first
    using Vantor::Scene::touch;
    using Vantor::Scene::touchCancelled;
    using Vantor::Scene::touchEnded;
    using Vantor::Scene::touchMoved;
    void touch(const eng::Vec2& p) override;
    void touchMoved(const eng::Vec2& p) override;
    void touchEnded(const eng::Vec2& p) override;
    void touchCancelled(const eng::Vec2& p) override;

    // Runs callback when a touch on button ends there, unless GameManager::isTouch is set.
    static void setWidgetEvent(eng::ui::Button* button, std::function<void()> callback);

    // seconds; read from the settings store at start, saved truncated; the menu's new game zeroes it
    float playTime = 0.0f;
    // Counted taps; read from the settings store at start; the menu's new game zeroes it.
    int touchCount = 0;

private:
    // Finds the nodes the screen needs on the layout's root; false, logged, when one is missing.
    bool loadLayout(const eng::Node* root);
    void setupDefaultRoom();
    ObjectLayer* getFirstRoom() const;
    void setupButtons();
    void setTouchEvent();
    void startAfterEntry();
    void setupFishes(eng::Node* root);
    // The hunt of a process that ended between the eighth piece and the clear screen's reset.
    void finishInterruptedBonusHunt();
    ObjectLayer* getTopLayer() const;

    eng::Vec2 touchStartPoint;
    // centre x, centre y, width, height
    eng::Rect fishArea{320.0f, 568.0f, 640.0f, 1136.0f};
    eng::ui::Widget* header = nullptr;
    eng::ui::Widget* footer = nullptr;
    eng::ui::Widget* layer = nullptr;
    eng::ui::Button* backButton = nullptr;
    eng::ui::Button* leftButton = nullptr;
    eng::ui::Button* rightButton = nullptr;
    eng::ui::Widget* sea1 = nullptr;
    eng::ui::Widget* sea2 = nullptr;
    eng::ui::Widget* blockPanel = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    eng::Vector<ObjectLayer*> objectLayers;
    eng::Vector<eng::ui::ImageView*> fishes;
    // seconds
    float fishSwimTime = 1.0f;
};
