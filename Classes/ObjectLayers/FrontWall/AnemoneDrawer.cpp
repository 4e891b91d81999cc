/*
 * Fills in the table that makes a DrawerChest into the anemone chest and hands it to the base
 * class, which runs the drawers. The drawer rows go top, centre, bottom, each with the factory of
 * the lock panel that guards it.
 */
#include "ObjectLayers/FrontWall/AnemoneDrawer.h"

#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputTop.h"

namespace {

// The first condition of a drawer row is the solvedCondition in the table of the panel created
// beside it, so the two must change together.
const DrawerChest::Table TABLE{
    .layoutName = AnemoneDrawer::LAYER_NAME,
    .drawers = {{
        {ProgressManager::ANEMONE_DRAWER_INPUT_TOP_SOLVED, ProgressManager::ANEMONE_DRAWER_TOP_OPENED,
         &ObjectLayer::createView<AnemoneDrawerInputTop>},
        {ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED, ProgressManager::ANEMONE_DRAWER_CENTER_OPENED,
         &ObjectLayer::createView<AnemoneDrawerInputCenter>},
        {ProgressManager::ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED, ProgressManager::ANEMONE_DRAWER_BOTTOM_OPENED,
         &ObjectLayer::createView<AnemoneDrawerInputBottom>},
    }},
    .spots = {
        {"item1", 1, ItemManager::DRIVER_TOP, ItemManager::BONUS_DRIVER_TOP},
        {"item2", 2, ItemManager::BATTERY},
        {"item3", 3, ItemManager::FAUCET_LEVER},
    },
    .fish = ObjectLayer::FishSchool{{320.0f, 1036.0f, 640.0f, 200.0f}, 2.0f, 0.5f},
};

} // namespace

AnemoneDrawer* AnemoneDrawer::create()
{
    return eng::createObject<AnemoneDrawer>();
}

AnemoneDrawer::AnemoneDrawer() : DrawerChest(TABLE)
{
}
