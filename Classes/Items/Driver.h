#pragma once

#include "Items/ItemLayer.h"

// A part of the screwdriver (items 1010 and 1011, or their bonus-hunt copies 1024 and 1025) in its
// close-up: tapped while the other part is selected in the item bar, the two join into the
// screwdriver. Owned by the close-up's frame.
class Driver : public ItemLayer {
public:
    static Driver* createWithItemType(ItemManager::ItemType item);
    bool initWithItemType(ItemManager::ItemType item);

    // Whether the selected item is this part's other half.
    bool canRemove() const;
    // The pairs that join: 1010 with 1011 before the game is cleared, 1024 with 1025 after, in either
    // order.
    static bool isOtherPart(ItemManager::ItemType part, ItemManager::ItemType selected, bool gameCleared);
    // Both parts are spent and the screwdriver (1009, or 1023 after the clear) takes a slot; the
    // picture changes to it.
    void join();

private:
    static bool isGameCleared();
};
