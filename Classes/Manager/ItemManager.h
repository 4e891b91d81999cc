#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

class Item;
class ItemListLayer;

// The registry of the game's items: one Item per row of "Item.csv", each item's picture, and the door
// through which the room views reach the item bar of the running game scene. A singleton made on first
// use; never placed in a scene.
class ItemManager : public eng::Node {
public:
    // The "Item.csv" row ids; an item is found at position id - 1001. 0 means no item; 1028 to 1100 are
    // rows that keep the ids consecutive, and 1101 to 1108 are the bonus pieces.
    enum ItemType : int {
        SPEAR = 1001,
        SHOVEL = 1002,
        SCISSORS = 1003,
        REMOCON = 1004,
        MATCH = 1005,
        ANCHOR_1 = 1006,
        ANCHOR_2 = 1007,
        FAUCET_LEVER = 1008,
        DRIVER = 1009,
        DRIVER_HANDLE = 1010,
        DRIVER_TOP = 1011,
        COTTON_CANDY = 1012,
        CHILI_PEPPER = 1013,
        BUCKET = 1014,
        BRIDE = 1015,
        BOX = 1016,
        BOOK = 1017,
        BINOCULARS = 1018,
        BATTERY = 1019,
        BANDAGE = 1020,
        AIR_PUMP = 1021,
        BUCKET_WITH_WATER = 1022,
        BONUS_DRIVER = 1023,
        BONUS_DRIVER_TOP = 1024,
        BONUS_DRIVER_HANDLE = 1025,
        BONUS_SHOVEL = 1026,
        BONUS_MATCH = 1027,
    };

    static ItemManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    bool init() override;

    // records and pictures
    // The record at position type - 1001. An id that is not in place there is logged, and a record of
    // that id is returned, which reads its row wherever it is (or as a missing row).
    Item* getItem(ItemType type) const;
    // The close-up picture; the item bar's slot shows this name with ".png" appended. The empty text
    // for 0, "bonus.jpg" for every id without a picture of its own.
    static std::string getItemFileName(ItemType type);

    // the item bar of the running game scene; without one, each call is logged and does nothing
    // Null, logged, when the current screen layer is not the game scene.
    ItemListLayer* getItemListLayer() const;
    void addItem(ItemType type);
    void removeItem(ItemType type);
    // 0 when no item is selected.
    ItemType getCurrentItemType() const;
    // Occupied slots, six at most.
    int getCurrentItemCount() const;
    void loadTexture();
    eng::Vec2 getItemPosition(ItemType type) const;
    void closeItemViewLayer();

private:
    static ItemManager* create();

    // The bar, or null after a log line naming the operation that needed it.
    static ItemListLayer* itemBarFor(const char* operation, int type);

    static ItemManager* obj;
    eng::Vector<Item*> items;
};
