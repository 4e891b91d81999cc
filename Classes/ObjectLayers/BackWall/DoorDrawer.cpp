/*
 * Describes one chest as data and hands it to DrawerChest, which supplies the behaviour. Each
 * drawer entry joins a solved condition, an opened condition and the function that creates its
 * lock panel.
 */
#include "ObjectLayers/BackWall/DoorDrawer.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/BackWall/DoorDrawerInputBottom.h"
#include "ObjectLayers/BackWall/DoorDrawerInputCenter.h"
#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"

namespace {

// Drawers are listed top, centre, bottom, and the number in each spot counts them from 1: "item2"
// with 2 lies in the centre drawer. Reordering the drawers therefore means renumbering the spots.
const DrawerChest::Table TABLE{
    .layoutName = DoorDrawer::LAYER_NAME,
    .drawers = {{
        {ProgressManager::DOOR_DRAWER_INPUT_TOP_SOLVED, ProgressManager::DOOR_DRAWER_TOP_OPENED,
         &ObjectLayer::createView<DoorDrawerInputTop>},
        {ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED, ProgressManager::DOOR_DRAWER_CENTER_OPENED,
         &ObjectLayer::createView<DoorDrawerInputCenter>},
        {ProgressManager::DOOR_DRAWER_INPUT_BOTTOM_SOLVED, ProgressManager::DOOR_DRAWER_BOTTOM_OPENED,
         &ObjectLayer::createView<DoorDrawerInputBottom>},
    }},
    .spots = {
        {"item1", 1, ItemManager::SCISSORS},
        {"item2", 2, ItemManager::MATCH, ItemManager::BONUS_MATCH},
        {"item3", 3, ItemManager::BOOK},
        // The bonus shovel, beside the scissors: nothing before the clear.
        {ObjectConstants::ObjectName::ITEM, 1, ItemManager::ItemType{0}, ItemManager::BONUS_SHOVEL},
    },
    .fish = std::nullopt,
};

} // namespace

DoorDrawer* DoorDrawer::create()
{
    return eng::createObject<DoorDrawer>();
}

DoorDrawer::DoorDrawer() : DrawerChest(TABLE)
{
}
