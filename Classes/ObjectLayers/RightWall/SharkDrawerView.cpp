/*
 * Builds a hub view from one layout: four spots open other views, and loadLayer decides what is
 * shown from the match, the clear and the whale's bonus piece. init stores the shark and marker
 * nodes that loadLayer works on, so it has to look them up first.
 */
#include "ObjectLayers/RightWall/SharkDrawerView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/RightWall/MannequinWatchView.h"
#include "ObjectLayers/RightWall/Shark.h"
#include "ObjectLayers/RightWall/SharkDrawer.h"
#include "ObjectLayers/RightWall/WhaleOnTv.h"
#include "engine/scene/ParticleSystem.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 725.0f, 550.0f, 380.0f}, 2.0f, 0.5f};

} // namespace

SharkDrawerView* SharkDrawerView::create()
{
    return eng::createObject<SharkDrawerView>();
}

bool SharkDrawerView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    rabbit = frontChild<eng::Node>(Name::RABBIT);
    // The system removes itself once it has finished, so no pointer to it is kept beyond this
    // block.
    if (auto* particle = frontChild<eng::ParticleSystem>(Name::PARTICLE))
        particle->setAutoRemoveOnFinish(true);
    startSparks();
    setNextLayerEvent(Name::TV, &createView<SharkDrawer>);
    setNextLayerEvent(Name::OBJ, &createView<MannequinWatchView>);
    setNextLayerEvent(Name::WHALE, &createView<WhaleOnTv>);
    shark = setNextLayerEvent(Name::SHARK, &createView<Shark>);
    finishInit();
    return true;
}

void SharkDrawerView::loadLayer()
{
    layFish(FISH);
    // From the lit fuse until the clear the shark is away.
    setShown(shark, !isUsed(ItemManager::MATCH) || isCleared());
    setShown(rabbit, isPieceHidden(BonusListLayer::WHALE_ON_TV));
}
