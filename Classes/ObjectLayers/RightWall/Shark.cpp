#include "ObjectLayers/RightWall/Shark.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/RightWall/SharkAction.h"
#include "ObjectLayers/RightWall/SharkDrawer.h"
#include "ObjectLayers/RightWall/WhaleOnTv.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{180.0f, 827.0f, 230.0f, 500.0f}, 3.0f, 0.6f};
constexpr float FUSE_GAIN = 1.0f;
// The block covers the wait for the flight, which then blocks taps itself.
constexpr float FUSE_BLOCK_SECONDS = 4.0f;
constexpr float FLIGHT_DELAY_SECONDS = 3.0f;
constexpr float SPARK_DELAY_SECONDS = 0.1f;
constexpr float SPARK_STOP_SECONDS = 1.5f;
constexpr float SPARK_REMOVE_SECONDS = 2.0f;
constexpr float SPARK_SCALE = 0.3f;
// the fuse's tip, in "front"
constexpr eng::Vec2 SPARK_POSITION{98.0f, 300.0f};
constexpr int SPARK_Z_ORDER = 100;

} // namespace

Shark* Shark::create()
{
    return eng::createObject<Shark>();
}

bool Shark::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    obj = frontChild<eng::ui::Widget>(Name::OBJ);
    rabbit = frontChild<eng::Node>(Name::RABBIT);
    startSparks();
    setWidgetEvent(obj, [this] { lightFuse(); });
    setNextLayerEvent(Name::DRAWER, &createView<SharkDrawer>);
    setNextLayerEvent(Name::WHALE, &createView<WhaleOnTv>);
    finishInit();
    return true;
}

void Shark::loadLayer()
{
    layFish(FISH);
    // Gone from its fuse while it is away, but still tappable.
    setOpaque(obj, !isUsed(ItemManager::MATCH) || isCleared());
    setShown(rabbit, isPieceHidden(BonusListLayer::WHALE_ON_TV));
}

void Shark::showParticle()
{
    runAfter(SPARK_DELAY_SECONDS, [this] {
        eng::ParticleSystem* spark = eng::ParticleSystem::create(Constants::Particle::FUSE);
        spark->resetSystem();
        spark->setScale(SPARK_SCALE);
        spark->setPosition(SPARK_POSITION);
        views.front()->addChild(spark, SPARK_Z_ORDER);
        runAfter(SPARK_STOP_SECONDS, [spark] { spark->stopSystem(); });
        runAfter(SPARK_REMOVE_SECONDS, [spark] { spark->removeFromParent(); });
    });
}

void Shark::lightFuse()
{
    ItemManager* items = ItemManager::getInstance();
    const ItemManager::ItemType match = items->getCurrentItemType();
    if (match != ItemManager::MATCH && match != ItemManager::BONUS_MATCH)
        return;
    // After the clear the selected match is the bonus copy. It stays in the bar until the flight's bonus
    // piece is found, so a piece missed can be tried for again; from then on it is spent like the match.
    if (match == ItemManager::MATCH || !isPieceHidden(BonusListLayer::SHARK_ACTION))
        items->removeItem(match);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FUSE, FUSE_GAIN);
    GameManager::getInstance()->createTouchBlockLayer(FUSE_BLOCK_SECONDS);
    showParticle();
    runAfter(FLIGHT_DELAY_SECONDS, [this] {
        showNextLayer(SharkAction::create());
        setOpaque(obj, false);
    });
}
