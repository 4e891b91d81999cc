/*
 * Links a tank picture to three close-ups and mirrors saved progress in it. init finds the nodes
 * and binds the taps; loadLayer then sets visibility from items and conditions, without changing
 * any saved state.
 */
#include "ObjectLayers/LeftWall/WhaleSharkView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/LeftWall/MannequinNearWhaleShark.h"
#include "ObjectLayers/LeftWall/WhaleShark.h"
#include "ObjectLayers/LeftWall/WhiteBear.h"
#include "engine/scene/ParticleSystem.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{216.0f, 610.0f, 90.0f, 180.0f}, 2.0f, 0.3f};

} // namespace

WhaleSharkView* WhaleSharkView::create()
{
    return eng::createObject<WhaleSharkView>();
}

bool WhaleSharkView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    // These pointers may stay null when the layout lacks a node; setShown skips such a node.
    fish = frontChild<eng::Node>(Name::FISH);
    obj = frontChild<eng::Node>(Name::OBJ);
    setNextLayerEvent(Name::BEAR, &createView<WhiteBear>);
    setNextLayerEvent(Name::WHALE, &createView<WhaleShark>);
    setNextLayerEvent(Name::RIGHT, &createView<MannequinNearWhaleShark>);
    // Only marks the piece's place: it is picked up in the whale shark's close-up.
    rabbit = frontChild<eng::Node>(Name::RABBIT);
    particle = frontChild<eng::ParticleSystem>(Name::PARTICLE);
    finishInit();
    return true;
}

void WhaleSharkView::loadLayer()
{
    // Same condition as in WhaleShark::loadLayer: change both together, or the tank and the
    // close-up disagree about the fire.
    setShown(particle, isUsed(ItemManager::CHILI_PEPPER) && !isCleared());
    setShown(obj, isUsed(ItemManager::SCISSORS));
    setShown(fish, isComplete(ProgressManager::BLUE_TRAIN_OPENED));
    setShown(rabbit, isPieceHidden(BonusListLayer::WHALE_SHARK));
    layFish(FISH);
}
