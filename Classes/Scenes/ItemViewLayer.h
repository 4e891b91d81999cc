#pragma once

#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"

class ItemListLayer;

namespace eng::ui {
class ImageView;
class Widget;
} // namespace eng::ui

// The item close-up: a framed, enlarged view of one item above the room views (the header with the
// item bar stays free), which flies back into the bar when closed. While one exists
// GameManager::isItemViewLayer is set. Owned by the current screen layer; it removes itself.
class ItemViewLayer : public BaseLayer {
public:
    ItemViewLayer();
    ~ItemViewLayer() override;
    // Null, logged, when the base layer cannot be made or "ItemViewLayer.csb" lacks its frame.
    static ItemViewLayer* createWithItemType(ItemManager::ItemType item);
    bool initWithItemType(ItemManager::ItemType item);

    // The widget shown in the frame for the item: the remote, the screwdriver parts and the box act in
    // it; every other item, and one of those whose widget cannot be built (logged), shows its picture.
    static eng::ui::Widget* createItem(ItemManager::ItemType item);
    // Flies into the bar's slot of the item the widget stands for now (the menu button without one) and
    // removes itself after 0.2 s; a second call while it is closing does nothing.
    void close();
    // Cleared at once when the bar is destroyed first.
    void setItemListLayer(ItemListLayer* bar) { itemListLayer = bar; }

    ItemManager::ItemType getItemType() const { return itemType; }
    // From close() until the close-up is gone.
    bool isClosing() const { return closing; }

private:
    ItemManager::ItemType itemType = ItemManager::ItemType{0};
    eng::ui::Widget* itemNode = nullptr;
    eng::ui::ImageView* frameView = nullptr;
    // The bar that opened this close-up, if any; it forgets the close-up when the close-up goes.
    ItemListLayer* itemListLayer = nullptr;
    bool closing = false;
};
