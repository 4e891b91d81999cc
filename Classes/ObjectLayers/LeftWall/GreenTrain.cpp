/*
 * Supplies TrainView with the green train's table and the binoculars behind its door. They start
 * hidden and then show by one of two paths: a fade-in during the opening, or at once when the door
 * is tapped on a later visit. Both paths check isGot, so binoculars already taken do not come
 * back.
 */
#include "ObjectLayers/LeftWall/GreenTrain.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/LeftWall/TrainInputGreen.h"

namespace {

const TrainView::Table TABLE{
    .layoutName = GreenTrain::LAYER_NAME,
    .solved = ProgressManager::TRAIN_INPUT_GREEN_SOLVED,
    .opened = ProgressManager::GREEN_TRAIN_OPENED,
    .createPanel = &ObjectLayer::createView<TrainInputGreen>,
    .openingIgnoreSeconds = 1.0f,
};
constexpr float ITEM_FADE_SECONDS = 1.0f;

} // namespace

GreenTrain* GreenTrain::create()
{
    return eng::createObject<GreenTrain>();
}

GreenTrain::GreenTrain() : TrainView(TABLE)
{
}

void GreenTrain::lookUpParts()
{
    item = frontChild<eng::ui::Widget>(ObjectConstants::ObjectName::ITEM);
    setItemEvent(ItemManager::BINOCULARS, item);
    // The binoculars show only once the door opens.
    setShown(item, false);
}

void GreenTrain::openInside()
{
    if (item == nullptr || isGot(ItemManager::BINOCULARS))
        return;
    // Made transparent before it becomes visible, so that the fade starts from nothing instead of
    // flashing the full picture.
    setOpaque(item, false);
    item->setVisible(true);
    fadeIn(item, ITEM_FADE_SECONDS);
}

void GreenTrain::showBehindDoor()
{
    setShown(item, !isGot(ItemManager::BINOCULARS));
}
