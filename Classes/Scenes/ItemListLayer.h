#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

class Item;
class ItemViewLayer;

namespace eng::ui {
class Button;
class ImageView;
} // namespace eng::ui

// The item bar in the game scene's header: six slots with the items the player holds, one of them
// selected for use, and the menu button. Every other class reaches it through ItemManager. Owned by
// the header it is added to.
class ItemListLayer : public BaseLayer {
public:
    // Null, logged, when the base layer cannot be made or "ItemListLayer.csb" lacks a node the bar needs.
    static ItemListLayer* create();
    ~ItemListLayer() override;
    using BaseLayer::init;
    bool init() override;

    // items in the bar
    // Marks the item got, saves, and puts it into the first free slot; with open set and no close-up
    // open, shows its close-up with the item-get sound. An item already in a slot changes nothing; with
    // every slot taken the item stays not got (logged) and the "Item is full." dialog shows.
    void addItem(ItemManager::ItemType item, bool open);
    // Empties every slot that holds the item; with spend set the item is marked used and saved. An item
    // in no slot is left alone.
    void removeItem(ItemManager::ItemType item, bool spend);
    // Reloads every slot's picture from the file name of the item it holds.
    void loadTexture();

    // the close-up
    // Shows the item's close-up on the current screen layer and keeps it as the bar's close-up.
    void showItemViewLayer(ItemManager::ItemType item);
    // Closes the bar's close-up; logged and nothing when none is open.
    void closeItemViewLayer();
    // Called by a close-up of the bar as it is destroyed, so that the bar never holds a freed one.
    void forgetItemViewLayer(const ItemViewLayer* view);

    // The "Item is full." notice (in Japanese and Korean on those devices), on the current screen layer.
    static void showItemFullDialog();

    // 0 when nothing is selected.
    ItemManager::ItemType getCurrentItemType() const { return currentItemType; }
    // Occupied slots, 0 to 6.
    int getCurrentItemCount() const;
    // In the coordinates of "itemList": the first slot holding the item, else the menu button.
    eng::Vec2 getItemPosition(ItemManager::ItemType item) const;
    // The bar's live close-up; null when none is open.
    ItemViewLayer* getItemViewLayer() const { return itemViewLayer; }

    // for the host's report: the item each slot holds (0 for empty) and whether it is the selected one
    ItemManager::ItemType getSlotItem(int index) const;
    bool isSlotSelected(int index) const;

private:
    // The tap on an occupied slot: the first selects it, the next opens its close-up.
    void showButton(int index);
    void selectSlot(int index);
    void bindSlot(int index);
    // The slot's index, or -1 when no slot holds the item.
    int findSlot(ItemManager::ItemType item) const;
    Item* getRecord(ItemManager::ItemType item) const;

    int slotCount = 6;
    // Not retained: the close-up belongs to the screen layer and clears this as it is destroyed.
    ItemViewLayer* itemViewLayer = nullptr;
    eng::ui::Button* menuButton = nullptr;
    eng::Vector<eng::ui::Button*> slots;
    eng::Vector<eng::ui::ImageView*> slotImages;
    eng::Vector<Item*> items;
    ItemManager::ItemType currentItemType = ItemManager::ItemType{0};
};
