#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "engine/base/Vector.h"

// Base of the chests of three drawers, 1 (top) to 3 (bottom), each locked by a code panel of its own.
// A tap on a locked drawer opens its panel; once the panel is solved the chest unlocks the drawer for
// good and shows it open 0.9 s later with what lies in it. An unlocked drawer opens on a tap, and any
// tap while a drawer is open closes every drawer. Each chest gives its panels, its pick-up spots and
// its fish school. Owned by the game scene's view stack.
class DrawerChest : public ObjectLayer {
public:
    // One drawer: its panel's solved condition, the chest's own opened condition, and its panel.
    struct Drawer {
        ProgressManager::ConditionType solved;
        ProgressManager::ConditionType opened;
        ViewFactory createPanel;
    };
    // A pick-up spot inside a drawer: the child of "front" named name, offering item, or bonusCopy once
    // the game is cleared (when the chest is built); item 0 offers nothing before the clear.
    struct Spot {
        const char* name;
        int drawer;
        ItemManager::ItemType item;
        ItemManager::ItemType bonusCopy = ItemManager::ItemType{0};
    };
    struct Table {
        const char* layoutName;
        std::array<Drawer, 3> drawers;
        // the spots "item1" to "item3" of drawers 1 to 3 first, in that order, then any further spot
        std::vector<Spot> spots;
        std::optional<FishSchool> fish;
    };

    using ObjectLayer::init;
    // Layout, drawer buttons (tags 1 to 3 among "front"'s children), open drawers "1" to "3" and spots;
    // false, logged, when a drawer button or an open drawer is missing.
    bool init() override;
    // The fish school, and the opening of every drawer whose panel has just been solved.
    void loadLayer() override;

    // Binds the tap of a drawer button; its tag is the drawer's number.
    void setupButton(eng::ui::Widget* button);
    // Shuts every drawer, with the closing sound, and hides every spot.
    void closeAll();
    // No drawer is open.
    bool canOpen() const;

protected:
    explicit DrawerChest(const Table& table);

private:
    // A spot with the item it was bound to when the chest was built.
    struct BoundSpot {
        eng::ui::Widget* widget;
        int drawer;
        ItemManager::ItemType item;
        // "item" followed by the drawer's number: the one spot a drawer's first opening shows
        bool numbered;
    };

    void tapDrawer(int drawer);
    // Shows drawer (1 to 3) open, with its sound.
    void openDrawer(int drawer);
    // A spot shows inside its open drawer while the item it offers has not been got.
    static bool isOffered(const BoundSpot& spot);

    const Table table;
    eng::Vector<eng::ui::Widget*> drawers;
    eng::Vector<eng::ui::Widget*> buttons;
    std::vector<BoundSpot> spots;
};
