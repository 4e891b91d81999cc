#pragma once

#include <functional>
#include <string>

#include "Common/BaseLayer.h"
#include "Common/LayoutLookup.h"
#include "Manager/ItemManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

namespace eng::ui {
class Widget;
}

// Base of every room view that the game scene stacks: its direction views and the slide between them,
// the pick-up spots of items and bonus pieces, the short whole-screen touch block, the push of a
// further view, and the three operations through which the game scene talks to the top view. It also
// holds the steps every room view's init shares (layout, "front", lookups, navigation taps), so a view
// keeps only what is its own. The game scene's view stack owns its instances.
class ObjectLayer : public BaseLayer {
public:
    // The turn passed to switchThePoint; walls are indexed front 0, right 1, back 2, left 3.
    enum Direction : int { RIGHT = 1, LEFT = 3 };

    ObjectLayer() = default;
    using BaseLayer::init;
    // A fully transparent layer placed at rect's origin with rect's size; false when the base fails.
    virtual bool init(const eng::Rect& rect);

    // Turns to the neighbouring direction view over switchDuration, with the wrap both ways; any value
    // other than LEFT turns like RIGHT.
    virtual void switchThePoint(Direction direction);
    // Derives the whole look of the view from the saved state; every view overrides it.
    virtual void loadLayer();
    // The end of the view's life on the stack: runs callback before it returns.
    virtual void close(const std::function<void()>& callback);

    // Pushes view on the game scene that is the current screen layer; null, or no game scene, is
    // logged and pushes nothing.
    void showNextLayer(ObjectLayer* view);
    // widget becomes the pick-up spot of item: visible exactly while the item is not got.
    void setItemEvent(ItemManager::ItemType item, eng::ui::Widget* widget);
    // With neededItem other than 0 a tap counts only while that item is selected, the full-bar test is
    // skipped, and callback runs just before the item is added.
    void setItemEvent(ItemManager::ItemType item, eng::ui::Widget* widget, ItemManager::ItemType neededItem,
                      std::function<void()> callback);
    // widget becomes the spot of the bonus piece location: visible exactly while the game is cleared
    // and the piece is not got.
    void setBonusGameItem(BonusListLayer::LocationType location, eng::ui::Widget* widget);
    // seconds; swallows every touch on the whole screen meanwhile
    void touchBlock(float seconds);
    // The last step of every view's init; empty here.
    virtual void show();

protected:
    // the room-view pattern
    // ObjectLayer::init with (0, 0, 640, 736), layoutName loaded and added, and its "front" taken as the
    // one direction view; false, logged, when the layout or its "front" is missing.
    bool initWithLayout(const std::string& layoutName);
    // The named child of parent as T, logged with the view's layout name on a miss.
    template <class T>
    T* child(const eng::Node* parent, const std::string& name) const
    {
        return Vantor::LayoutLookup::child<T>(parent, name, layoutName);
    }
    // The named child of the direction view "front" (views element 0).
    template <class T>
    T* frontChild(const std::string& name) const
    {
        return child<T>(views.front(), name);
    }
    // A tap on widget opens the view that makeView builds; a null widget is skipped.
    void setNextLayerEvent(eng::ui::Widget* widget, std::function<ObjectLayer*()> makeView);
    // loadLayer, then show; the last step of init.
    void finishInit();

    // seconds; the slide of switchThePoint and its touch block
    float switchDuration = 0.2f;
    // seconds; a timer for the per-frame checks of subclasses; close sets it to -1000
    float elapsedTime = 0.0f;
    // Index into views of the direction view shown.
    int currentPoint = 0;
    eng::Vector<eng::ui::Widget*> views;
    // The layout loaded by initWithLayout (or by the view itself), named in lookup log lines.
    std::string layoutName;

private:
    void pickUpItem(ItemManager::ItemType item, eng::ui::Widget* widget, ItemManager::ItemType neededItem,
                    const std::function<void()>& callback);
    void pickUpBonus(BonusListLayer::LocationType location, eng::ui::Widget* widget);
};
