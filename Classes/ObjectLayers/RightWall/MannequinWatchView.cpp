/*
 * Builds a close-up whose one tappable object opens MannequinWatch. The layout is loaded before
 * the tap is wired by object name, and init gives up when loading fails.
 */
#include "ObjectLayers/RightWall/MannequinWatchView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/RightWall/MannequinWatch.h"

namespace {

const ObjectLayer::FishSchool FISH{{570.0f, 1020.0f, 150.0f, 230.0f}, 2.0f, 0.5f};

} // namespace

MannequinWatchView* MannequinWatchView::create()
{
    return eng::createObject<MannequinWatchView>();
}

bool MannequinWatchView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setNextLayerEvent(ObjectConstants::ObjectName::OBJ, &createView<MannequinWatch>);
    finishInit();
    return true;
}

void MannequinWatchView::loadLayer()
{
    layFish(FISH);
}
