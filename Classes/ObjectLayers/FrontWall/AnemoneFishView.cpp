/*
 * Binds the three tappable things of the corner to their close-ups and keeps a stream of rings
 * going. The binding and the stream belong to init and happen once, while loadLayer lays the fish.
 */
#include "ObjectLayers/FrontWall/AnemoneFishView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/FrontWall/AnemoneDrawer.h"
#include "ObjectLayers/FrontWall/AnemoneFish.h"
#include "ObjectLayers/FrontWall/WaterRing.h"
#include "ObjectLayers/FrontWall/WhaleView.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 780.0f, 640.0f, 550.0f}, 3.0f, 0.7f};
const WaterRing RING{{380.0f, 607.0f}, 0.05f, 0.2f, 1.5f, 700.0f, 5.0f};
constexpr float RING_PERIOD_SECONDS = 1.0f;

} // namespace

AnemoneFishView* AnemoneFishView::create()
{
    return eng::createObject<AnemoneFishView>();
}

bool AnemoneFishView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setNextLayerEvent(Name::DRAWER, &createView<AnemoneDrawer>);
    setNextLayerEvent(Name::OBJ, &createView<WhaleView>);
    setNextLayerEvent(Name::FISH, &createView<AnemoneFish>);
    // Kept out of loadLayer, which can run again when the view comes back on top: a second call
    // would add a second stream to the first.
    createRing();
    finishInit();
    return true;
}

void AnemoneFishView::loadLayer()
{
    layFish(FISH);
}

void AnemoneFishView::createRing()
{
    WaterRing::stream(this, RING, RING, RING_PERIOD_SECONDS);
}
