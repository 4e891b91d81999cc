#include "ObjectLayers/RightWall/DolphinView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/RightWall/Dolphin.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 830.0f, 640.0f, 700.0f}, 3.0f, 0.6f};
// zoom of "front" with the bride in place, and without
constexpr float BRIDE_SCALE = 1.13f;
constexpr float BRIDE_Y = 378.0f;
constexpr float SCALE = 1.21f;
constexpr float Y = 368.0f;
constexpr float BRIDE_IGNORE_SECONDS = 1.0f;
constexpr float BRIDE_FADE_SECONDS = 1.0f;

} // namespace

DolphinView* DolphinView::create()
{
    return eng::createObject<DolphinView>();
}

bool DolphinView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    obj = frontChild<eng::Node>(Name::OBJ);
    left = frontChild<eng::Node>(Name::LEFT);
    touch = setNextLayerEvent(Name::TOUCH, &createView<Dolphin>);
    // The way to the dolphin: without it the bride would be placed for nothing.
    if (touch == nullptr)
        return false;
    setWidgetEvent(views.front(), [this] {
        if (isSelected(ItemManager::BRIDE))
            addBrige();
    });
    finishInit();
    return true;
}

void DolphinView::loadLayer()
{
    layFish(FISH);
    const bool bride = isUsed(ItemManager::BRIDE);
    eng::Node* front = views.front();
    front->setScale(bride ? BRIDE_SCALE : SCALE);
    front->setPositionY(bride ? BRIDE_Y : Y);
    setOpaque(left, bride);
    setOpaque(obj, bride);
    // The dolphin opens only once the bride is beside it.
    setShown(touch, bride);
}

void DolphinView::addBrige()
{
    useItem(ItemManager::BRIDE, BRIDE_IGNORE_SECONDS);
    fadeIn(left, BRIDE_FADE_SECONDS);
    fadeIn(obj, BRIDE_FADE_SECONDS);
    setShown(touch, true);
}
