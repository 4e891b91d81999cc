/*
 * Builds a close-up whose two tap zones each lead to a further view through a createView factory;
 * the refresh does nothing, since no picture here depends on progress.
 */
#include "ObjectLayers/BackWall/DoorDrawerView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/BackWall/DoorDrawer.h"
#include "ObjectLayers/BackWall/JellyfishGreen.h"

namespace Name = ObjectConstants::ObjectName;

DoorDrawerView* DoorDrawerView::create()
{
    return eng::createObject<DoorDrawerView>();
}

bool DoorDrawerView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setNextLayerEvent(Name::OBJ, &createView<JellyfishGreen>);
    setNextLayerEvent(Name::DRAWER, &createView<DoorDrawer>);
    finishInit();
    return true;
}

void DoorDrawerView::loadLayer()
{
}
