/*
 * Describes a chest of three drawers as a table and hands it to DrawerChest. Each drawer row, from
 * top to bottom, joins the condition for its solved lock, the condition for its opened drawer and
 * the function that builds the lock's view; each spot ties a named node to an item.
 */
#include "ObjectLayers/RightWall/SharkDrawer.h"

#include "ObjectLayers/RightWall/SharkDrawerInputBottom.h"
#include "ObjectLayers/RightWall/SharkDrawerInputCenter.h"
#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"

namespace {

// Designated initializers must keep the order in which the table type declares its fields.
const DrawerChest::Table TABLE{
    .layoutName = SharkDrawer::LAYER_NAME,
    .drawers = {{
        {ProgressManager::SHARK_DRAWER_INPUT_TOP_SOLVED, ProgressManager::SHARK_DRAWER_TOP_OPENED,
         &ObjectLayer::createView<SharkDrawerInputTop>},
        {ProgressManager::SHARK_DRAWER_INPUT_CENTER_SOLVED, ProgressManager::SHARK_DRAWER_CENTER_OPENED,
         &ObjectLayer::createView<SharkDrawerInputCenter>},
        {ProgressManager::SHARK_DRAWER_INPUT_BOTTOM_SOLVED, ProgressManager::SHARK_DRAWER_BOTTOM_OPENED,
         &ObjectLayer::createView<SharkDrawerInputBottom>},
    }},
    .spots = {
        {"item1", 1, ItemManager::REMOCON},
        {"item2", 2, ItemManager::BANDAGE},
        {"item3", 3, ItemManager::CHILI_PEPPER},
    },
    .fish = ObjectLayer::FishSchool{{320.0f, 1020.0f, 640.0f, 180.0f}, 3.0f, 0.7f},
};

} // namespace

SharkDrawer* SharkDrawer::create()
{
    return eng::createObject<SharkDrawer>();
}

SharkDrawer::SharkDrawer() : DrawerChest(TABLE)
{
}
