/*
 * Loads one record per item row and hands records out by id, and passes item bar requests on to
 * the game scene on screen. init fills the list in table order, and getItem relies on that order
 * to turn an id into a position. The bar methods keep nothing between calls: each asks itemBarFor
 * for the bar anew and does nothing, or returns a neutral value, when it gets null.
 */
#include "Manager/ItemManager.h"

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Models/Item.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"

namespace {

constexpr int NO_ITEM = 0;

} // namespace

ItemManager* ItemManager::obj = nullptr;

ItemManager* ItemManager::getInstance()
{
    // When create fails, obj stays null, so the caller gets null and the next call tries to build
    // the manager again.
    if (obj == nullptr)
        obj = create();
    return obj;
}

void ItemManager::destroyInstance()
{
    // Gives back the reference that new made in create; obj is its holder, as create puts the
    // manager in no pool.
    if (obj != nullptr)
        obj->release();
    obj = nullptr;
}

ItemManager* ItemManager::create()
{
    auto* manager = new ItemManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool ItemManager::init()
{
    if (!Node::init())
        return false;
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (table == nullptr)
        return false;
    // A row whose record cannot be made is left out, which moves the later records one place
    // forward. getItem therefore compares the id as well as the position.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (Item* item = Item::createWithId(id))
            items.pushBack(item);
    }
    return true;
}

Item* ItemManager::getItem(ItemType type) const
{
    // Signed arithmetic keeps ids below 1001 out of range: SHOVEL gives 1002 - 1001 = 1, while 0
    // gives -1001 and fails the test before the cast to size_t could turn it into a huge index.
    const long index = static_cast<long>(type) - SPEAR;
    if (index >= 0 && static_cast<size_t>(index) < items.size()) {
        Item* item = items.at(static_cast<size_t>(index));
        if (item->getItemId() == type)
            return item;
    }
    eng::log("ItemManager::getItem: %s has no row %d in place (%zu rows)", CsvConstants::FileName::ITEM,
             static_cast<int>(type), items.size());
    // This record is not added to items, so each call for such an id logs again and makes another
    // one.
    return Item::createWithId(Vantor::Common::to_string(static_cast<int>(type)));
}

std::string ItemManager::getItemFileName(ItemType type)
{
    switch (type) {
    case SPEAR: return "Spear.jpg";
    case SHOVEL: return "Shovel.jpg";
    case SCISSORS: return "Scissors.jpg";
    case REMOCON: return "Remocon.jpg";
    case MATCH: return "Match.jpg";
    case ANCHOR_1: return "Ikari_1.jpg";
    case ANCHOR_2: return "Ikari_1.jpg";
    case FAUCET_LEVER: return "FaucetLever.jpg";
    case DRIVER: return "Driver.jpg";
    case DRIVER_HANDLE: return "Driver_handle.jpg";
    case DRIVER_TOP: return "Driver_top.jpg";
    case COTTON_CANDY: return "CottonCandy.jpg";
    case CHILI_PEPPER: return "ChiliPepper.jpg";
    case BUCKET: return "Bucket.jpg";
    case BRIDE: return "Bride.jpg";
    case BOX: return "Box.jpg";
    case BOOK: return "Book.jpg";
    case BINOCULARS: return "Binoculars.jpg";
    case BATTERY: return "Battery.jpg";
    case BANDAGE: return "BandAge.jpg";
    case AIR_PUMP: return "AirPomp.jpg";
    case BUCKET_WITH_WATER: return "BucketWithWater.jpg";
    // The second copies of the screwdriver, its parts, the shovel and the match reuse the pictures
    // of the first ones.
    case BONUS_DRIVER: return "Driver.jpg";
    case BONUS_DRIVER_TOP: return "Driver_top.jpg";
    case BONUS_DRIVER_HANDLE: return "Driver_handle.jpg";
    case BONUS_SHOVEL: return "Shovel.jpg";
    case BONUS_MATCH: return "Match.jpg";
    }
    // Reached by 0, by the filler rows and by the bonus pieces, none of which has a case above:
    // 1050 and 1101 both give "bonus.jpg".
    return type == NO_ITEM ? std::string{} : "bonus.jpg";
}

ItemListLayer* ItemManager::getItemListLayer() const
{
    return itemBarFor("getItemListLayer", NO_ITEM);
}

void ItemManager::addItem(ItemType type)
{
    if (ItemListLayer* bar = itemBarFor("addItem", type))
        bar->addItem(type, true);
}

void ItemManager::removeItem(ItemType type)
{
    if (ItemListLayer* bar = itemBarFor("removeItem", type))
        bar->removeItem(type, true);
}

ItemManager::ItemType ItemManager::getCurrentItemType() const
{
    const ItemListLayer* bar = itemBarFor("getCurrentItemType", NO_ITEM);
    // The enum has int as its fixed underlying type, so 0 is a valid value of it although no
    // enumerator has that number.
    return bar != nullptr ? bar->getCurrentItemType() : ItemType{NO_ITEM};
}

int ItemManager::getCurrentItemCount() const
{
    const ItemListLayer* bar = itemBarFor("getCurrentItemCount", NO_ITEM);
    return bar != nullptr ? bar->getCurrentItemCount() : 0;
}

void ItemManager::loadTexture()
{
    if (ItemListLayer* bar = itemBarFor("loadTexture", NO_ITEM))
        bar->loadTexture();
}

eng::Vec2 ItemManager::getItemPosition(ItemType type) const
{
    const ItemListLayer* bar = itemBarFor("getItemPosition", type);
    return bar != nullptr ? bar->getItemPosition(type) : eng::Vec2{};
}

void ItemManager::closeItemViewLayer()
{
    if (ItemListLayer* bar = itemBarFor("closeItemViewLayer", NO_ITEM))
        bar->closeItemViewLayer();
}

ItemListLayer* ItemManager::itemBarFor(const char* operation, int type)
{
    // The cast gives null both for another kind of screen and for no screen at all. The layer is
    // looked up on every call, so no pointer to a bar outlives its scene here.
    const auto* game = dynamic_cast<const GameScene*>(SceneManager::getInstance()->getCurrentLayer());
    ItemListLayer* bar = game != nullptr ? game->getItemListLayer() : nullptr;
    if (bar == nullptr)
        eng::log("ItemManager::%s(%d): no game scene is running, so there is no item bar", operation, type);
    return bar;
}
