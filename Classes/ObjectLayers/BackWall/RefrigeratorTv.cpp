/*
 * Chooses its two pictures from the saved item states on each loadLayer(), which is all it does
 * once init() has found them.
 */
#include "ObjectLayers/BackWall/RefrigeratorTv.h"

#include "Constants/ObjectConstants.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 700.0f, 640.0f, 750.0f}, 2.0f, 0.5f};

} // namespace

RefrigeratorTv* RefrigeratorTv::create()
{
    return eng::createObject<RefrigeratorTv>();
}

bool RefrigeratorTv::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    tvPicture = frontChild<eng::ui::Widget>(Name::TV);
    objPicture = frontChild<eng::ui::Widget>(Name::OBJ);
    finishInit();
    return true;
}

void RefrigeratorTv::loadLayer()
{
    layFish(FISH);
    // With the match got but not yet spent, both conditions fail and neither picture shows.
    setShown(tvPicture, isUsed(ItemManager::REMOCON) && !isGot(ItemManager::MATCH));
    setShown(objPicture, isUsed(ItemManager::MATCH));
}
