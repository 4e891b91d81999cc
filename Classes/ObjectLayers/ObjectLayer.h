#pragma once

#include <functional>
#include <string>

#include "Common/BaseLayer.h"
#include "Common/LayoutLookup.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/ui/Widget.h"

// Base of every room view that the game scene stacks: its direction views and the slide between them,
// the pick-up spots of items and bonus pieces, the short whole-screen touch block, the push of a
// further view, and the three operations through which the game scene talks to the top view. It also
// holds what every room view repeats (layout, "front", lookups, navigation taps, the fish school, the
// state queries, the one-shot follow-up, the use of the selected item, the bonus copy of an item and
// the self-close), so a view keeps only what is its own. The game scene's view stack owns its
// instances.
class ObjectLayer : public BaseLayer {
public:
    // The turn passed to switchThePoint; walls are indexed front 0, right 1, back 2, left 3.
    enum Direction : int { RIGHT = 1, LEFT = 3 };
    // The fish school a view lays behind itself: area as centre x, centre y, width and height; seconds
    // a fish takes to cross it; the fish's scale.
    struct FishSchool {
        eng::Rect area;
        float seconds;
        float scale;
    };
    // The game scene's sea backdrop that shows behind the view while it is on top.
    enum class Backdrop { NONE, SEA1, SEA2 };
    // Builds a view of class T; a table of views to open holds these.
    using ViewFactory = ObjectLayer* (*)();
    template <class T>
    static ObjectLayer* createView()
    {
        return T::create();
    }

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
    // NONE here; the views that stand in the sea name theirs.
    virtual Backdrop getBackdrop() const { return Backdrop::NONE; }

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

    // timed steps, which run on the view and so stop when it leaves the stack
    // callback runs delaySeconds from now.
    void runAfter(float delaySeconds, std::function<void()> callback);
    // step runs every periodSeconds, the first time periodSeconds from now.
    void runEvery(float periodSeconds, std::function<void()> step);

protected:
    // state queries; a missing record reads as not complete, not got, not used
    static bool isComplete(ProgressManager::ConditionType condition);
    // Condition 2002: the game has been cleared and the bonus hunt is on.
    static bool isCleared();
    static bool isGot(ItemManager::ItemType item);
    static bool isUsed(ItemManager::ItemType item);
    static bool isSelected(ItemManager::ItemType item);
    // A bonus piece still to be found: the game cleared and the piece not got.
    static bool isPieceHidden(BonusListLayer::LocationType piece);
    // The item a spot of this view stands for: its bonus copy once the game is cleared, where it has one
    // (bonusCopy 0: none).
    static ItemManager::ItemType itemOrBonus(ItemManager::ItemType item, ItemManager::ItemType bonusCopy);
    // A node the layout lacks was logged when it was looked up; these skip it.
    static void setShown(eng::Node* node, bool visible);
    // opacity 255 when opaque, else 0; the node stays visible and, if a widget, tappable
    static void setOpaque(eng::Node* node, bool opaque);
    // Opacity exactly 255, or exactly 0: the open or shut state that a picture holds for one visit;
    // false for a node the layout lacks.
    static bool isOpaque(const eng::Node* node);
    static bool isTransparent(const eng::Node* node);
    // A fade-in over seconds; a node the layout lacks is skipped.
    static void fadeIn(eng::Node* node, float seconds);

    // the room-view pattern
    // ObjectLayer::init with (0, 0, 640, 736), layoutName loaded and added, and its "front" taken as the
    // one direction view; false, logged, when the layout or its "front" is missing.
    bool initWithLayout(const std::string& layoutName);
    // ObjectLayer::init with rect, and layoutName loaded and added as layoutRoot; false, logged, when the
    // layout is missing.
    bool loadLayout(const std::string& layoutName, const eng::Rect& rect);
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
    // The named child of the layout's root, beside "front".
    template <class T>
    T* rootChild(const std::string& name) const
    {
        return child<T>(layoutRoot, name);
    }
    // A tap on widget opens the view that makeView builds; a null widget is skipped.
    void setNextLayerEvent(eng::ui::Widget* widget, std::function<ObjectLayer*()> makeView);
    // The same for the child of "front" named name, which is returned (null, logged, when missing).
    eng::ui::Widget* setNextLayerEvent(const std::string& name, std::function<ObjectLayer*()> makeView);
    // loadLayer, then show; the last step of init.
    void finishInit();
    // Lays the view's fish school.
    static void layFish(const FishSchool& fish);

    // the idioms of a view's refresh and taps
    // The one-shot follow-up of a solve: when solved is complete and opened is not, opened is completed
    // (and saved) at once and opening runs on this view delaySeconds later; true when it started. From
    // then on the opened state shows directly, so the opening plays once in the whole game.
    bool followUp(ProgressManager::ConditionType solved, ProgressManager::ConditionType opened, float delaySeconds,
                  std::function<void()> opening);
    // The use of item on a spot: nothing, and false, unless item is the one selected in the item bar;
    // else the item is spent (saved), every input is ignored for ignoreSeconds and "greate.mp3" plays at
    // gain, soundDelaySeconds later. What shows the result is the view's own.
    bool useItem(ItemManager::ItemType item, float ignoreSeconds, float gain = 1.0f, float soundDelaySeconds = 0.0f);
    // The view takes itself off the game scene's stack delaySeconds from now, with count views in all
    // (the views below it first come back on top in turn). Off the game scene it logs and does nothing.
    void closeSelf(float delaySeconds, int count = 1);
    // The bonus counter of the game scene takes piece location; without one it is logged and nothing
    // is counted.
    static void giveBonusPiece(BonusListLayer::LocationType location);

    // seconds; the slide of switchThePoint and its touch block
    float switchDuration = 0.2f;
    // seconds; a timer for the per-frame checks of subclasses; close sets it to -1000
    float elapsedTime = 0.0f;
    // Index into views of the direction view shown.
    int currentPoint = 0;
    eng::Vector<eng::ui::Widget*> views;
    // The layout the view loaded, named in lookup log lines.
    std::string layoutName;
    // The root of that layout; a child of the view.
    eng::Node* layoutRoot = nullptr;

private:
    // The game scene's removal of count views from the top of its stack.
    void removeFromStack(int count) const;
    void pickUpItem(ItemManager::ItemType item, eng::ui::Widget* widget, ItemManager::ItemType neededItem,
                    const std::function<void()>& callback);
    void pickUpBonus(BonusListLayer::LocationType location, eng::ui::Widget* widget);
};
