/*
 * Shows the pool's surroundings, with the pool's state read from the same items and conditions as
 * in its close-up. init binds the taps, looks up the pictures and starts the rings once; loadLayer
 * sets the pictures again from the current state.
 */
#include "ObjectLayers/FrontWall/HomePoolView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/FrontWall/AnemoneFishView.h"
#include "ObjectLayers/FrontWall/HomePool.h"
#include "ObjectLayers/FrontWall/WaterRing.h"
#include "ObjectLayers/FrontWall/WhaleView.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 670.0f, 480.0f, 300.0f}, 2.0f, 0.5f};
const WaterRing FIRST_RING{{380.0f, 607.0f}, 0.01f, 0.05f, 1.5f, 800.0f, 10.0f};
// A ring lives for 10 s and a new one comes every 1.5 s, so six or seven are on screen once the
// stream has settled.
const WaterRing RING{{358.0f, 471.0f}, 0.01f, 0.05f, 1.5f, 700.0f, 10.0f};
constexpr float RING_PERIOD_SECONDS = 1.5f;

} // namespace

HomePoolView* HomePoolView::create()
{
    return eng::createObject<HomePoolView>();
}

bool HomePoolView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setNextLayerEvent(Name::DRAWER, &createView<AnemoneFishView>);
    setNextLayerEvent(Name::OBJ, &createView<WhaleView>);
    pool = setNextLayerEvent(Name::POOL, &createView<HomePool>);
    water = frontChild<eng::ui::Widget>(Name::WATER);
    animal = frontChild<eng::ui::Widget>(Name::ANIMAL);
    item = frontChild<eng::ui::Widget>(Name::ITEM);
    finishInit();
    createRing();
    return true;
}

void HomePoolView::loadLayer()
{
    const bool animalAppeared = isComplete(ProgressManager::POOL_ANIMAL_APPEARED);
    // Made transparent and not hidden, because a hidden pool would take no taps and the close-up,
    // where the pump is used, could not be reached.
    setOpaque(pool, isUsed(ItemManager::AIR_PUMP));
    setShown(water, isUsed(ItemManager::BUCKET_WITH_WATER));
    setShown(animal, animalAppeared);
    setShown(item, animalAppeared && !isGot(ItemManager::ANCHOR_1));
    layFish(FISH);
}

void HomePoolView::createRing()
{
    WaterRing::stream(this, FIRST_RING, RING, RING_PERIOD_SECONDS);
}
