/*
 * Shows the home pool as the game's progress has it and lets taps carry it forward. loadLayer sets
 * the pictures at once from the items and conditions, and usePool reaches the same looks by fades
 * when an item is used. The pump's opacity doubles as state: it decides whether the bucket may be
 * used yet.
 */
#include "ObjectLayers/FrontWall/HomePool.h"

#include "Constants/ObjectConstants.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

// The pump shows in full after 1.5 s of delay and 1 s of fading, which is just when input comes
// back.
constexpr float PUMP_IGNORE_SECONDS = 2.5f;
constexpr float PUMP_DELAY_SECONDS = 1.5f;
constexpr float WATER_IGNORE_SECONDS = 1.0f;
constexpr float FADE_SECONDS = 1.0f;

} // namespace

HomePool* HomePool::create()
{
    return eng::createObject<HomePool>();
}

bool HomePool::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    // Required, since usePool runs an action on it directly; the other widgets only go through the
    // helpers.
    obj = frontChild<eng::ui::Widget>(Name::OBJ);
    if (obj == nullptr)
        return false;
    left = frontChild<eng::ui::Widget>(Name::LEFT);
    water = frontChild<eng::ui::Widget>(Name::WATER);
    animal = frontChild<eng::ui::Widget>(Name::ANIMAL);
    item = frontChild<eng::ui::Widget>(Name::ITEM);
    // The event sits on the whole front, so that a tap need not hit the pool.
    setWidgetEvent(views.front(), [this] { usePool(); });
    setItemEvent(ItemManager::ANCHOR_1, item);
    finishInit();
    return true;
}

void HomePool::loadLayer()
{
    const bool pumped = isUsed(ItemManager::AIR_PUMP);
    const bool animalAppeared = isComplete(ProgressManager::POOL_ANIMAL_APPEARED);
    setOpaque(left, pumped);
    setOpaque(obj, pumped);
    setOpaque(water, isUsed(ItemManager::BUCKET_WITH_WATER));
    setShown(animal, animalAppeared);
    // Hidden, and so out of reach, until the animal has come.
    setShown(item, animalAppeared && !isGot(ItemManager::ANCHOR_1));
}

void HomePool::usePool()
{
    if (useItem(ItemManager::AIR_PUMP, PUMP_IGNORE_SECONDS)) {
        fadeIn(left, FADE_SECONDS);
        obj->runAction(eng::Sequence::create(eng::DelayTime::create(PUMP_DELAY_SECONDS), eng::FadeIn::create(FADE_SECONDS)));
        return;
    }
    // The bucket waits for the pump to show in full.
    if (isOpaque(obj) && useItem(ItemManager::BUCKET_WITH_WATER, WATER_IGNORE_SECONDS))
        fadeIn(water, FADE_SECONDS);
}
