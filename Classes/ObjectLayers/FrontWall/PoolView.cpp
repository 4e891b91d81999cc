/*
 * Binds five things at the pool side to their close-ups and shows the spear once it is used. The
 * taps are bound once in init, while loadLayer reads the spear's state afresh.
 */
#include "ObjectLayers/FrontWall/PoolView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/FrontWall/Mannequin1.h"
#include "ObjectLayers/FrontWall/Mannequin2.h"
#include "ObjectLayers/FrontWall/Mannequin3.h"
#include "ObjectLayers/FrontWall/PoolBottle.h"
#include "ObjectLayers/FrontWall/Poseidon.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 610.0f, 250.0f, 150.0f}, 1.0f, 0.3f};

} // namespace

PoolView* PoolView::create()
{
    return eng::createObject<PoolView>();
}

bool PoolView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    // The mannequins are found by the literal names "1", "2" and "3", which must match the names
    // in the layout.
    setNextLayerEvent("1", &createView<Mannequin1>);
    setNextLayerEvent("2", &createView<Mannequin2>);
    setNextLayerEvent("3", &createView<Mannequin3>);
    setNextLayerEvent(Name::BOTTLE, &createView<PoolBottle>);
    setNextLayerEvent(Name::OBJ, &createView<Poseidon>);
    item = frontChild<eng::ui::Widget>(Name::ITEM);
    finishInit();
    return true;
}

void PoolView::loadLayer()
{
    setShown(item, isUsed(ItemManager::SPEAR));
    layFish(FISH);
}
