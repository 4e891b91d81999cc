/*
 * Joins two item parts into one when a part's close-up is tapped while its counterpart is
 * selected. The tap asks canRemove, which matches the shown and selected items against the pair
 * for the current progress, and join then swaps the items at the end of the picture change.
 * Whether the game is cleared picks the pair, and is looked up anew at the tap and at the swap.
 */
#include "Items/Driver.h"

#include "Manager/ProgressManager.h"
#include "Models/Condition.h"

namespace {

// Shown for either pair.
constexpr char JOINED_PICTURE[] = "Driver.jpg";

struct Parts {
    ItemManager::ItemType top;
    ItemManager::ItemType handle;
    ItemManager::ItemType joined;
};

constexpr Parts GAME_PARTS{ItemManager::DRIVER_TOP, ItemManager::DRIVER_HANDLE, ItemManager::DRIVER};
constexpr Parts BONUS_PARTS{ItemManager::BONUS_DRIVER_TOP, ItemManager::BONUS_DRIVER_HANDLE,
                            ItemManager::BONUS_DRIVER};

const Parts& partsFor(bool gameCleared)
{
    return gameCleared ? BONUS_PARTS : GAME_PARTS;
}

} // namespace

Driver* Driver::createWithItemType(ItemManager::ItemType item)
{
    auto* driver = new Driver();
    return eng::autoreleaseIfInitialised(driver, driver->initWithItemType(item));
}

bool Driver::initWithItemType(ItemManager::ItemType item)
{
    if (!ItemLayer::init())
        return false;
    itemType = item;
    loadTexture(ItemManager::getItemFileName(item));
    setWidgetEvent(this, [this] {
        if (canRemove())
            join();
    });
    return true;
}

bool Driver::canRemove() const
{
    return isOtherPart(itemType, ItemManager::getInstance()->getCurrentItemType(), isGameCleared());
}

bool Driver::isOtherPart(ItemManager::ItemType part, ItemManager::ItemType selected, bool gameCleared)
{
    // After the clear, 1024 with 1025 matches but 1010 with 1011 does not; a part selected
    // together with itself never does.
    const Parts& parts = partsFor(gameCleared);
    return (part == parts.top && selected == parts.handle) || (part == parts.handle && selected == parts.top);
}

void Driver::join()
{
    changeTexture(JOINED_PICTURE, [this] {
        // Read as the parts join: the clear decides which pair is spent and which screwdriver comes out.
        const Parts& parts = partsFor(isGameCleared());
        ItemManager* items = ItemManager::getInstance();
        items->removeItem(parts.top);
        items->removeItem(parts.handle);
        // The close-up is open, so the screwdriver only takes a slot.
        items->addItem(parts.joined);
        // The joined item is neither part of a pair, so later taps on this close-up do nothing.
        itemType = parts.joined;
    });
}

bool Driver::isGameCleared()
{
    const Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    // A condition that is not found counts as not cleared, which selects the game's own pair.
    return cleared != nullptr && cleared->isComplate();
}
