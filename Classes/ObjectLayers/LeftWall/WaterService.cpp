#include "ObjectLayers/LeftWall/WaterService.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float LEVER_IGNORE_SECONDS = 1.0f;
constexpr float FADE_SECONDS = 1.0f;
// The bucket fills between its fade-in and fade-out; input is ignored a little beyond the exchange.
constexpr float FILLING_SECONDS = 3.0f;
constexpr float BUCKET_IGNORE_SECONDS = 5.2f;
// The tap closes twice, then the water runs.
constexpr float SECOND_CLOSE_DELAY_SECONDS = 0.2f;
constexpr float WATER_DELAY_SECONDS = 1.2f;
constexpr float WATER_GAIN = 1.0f;

} // namespace

WaterService* WaterService::create()
{
    return eng::createObject<WaterService>();
}

bool WaterService::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    lever = frontChild<eng::Node>(Name::OBJ);
    filling = frontChild<eng::Node>(Name::ACTION_);
    // The fitted lever is what lets the bucket be filled: without it the lever would be spent for
    // nothing.
    if (lever == nullptr)
        return false;
    setWidgetEvent(views.front(), [this] { tap(); });
    finishInit();
    return true;
}

void WaterService::loadLayer()
{
    setOpaque(lever, isUsed(ItemManager::FAUCET_LEVER));
}

void WaterService::tap()
{
    if (useItem(ItemManager::FAUCET_LEVER, LEVER_IGNORE_SECONDS)) {
        fadeIn(lever, FADE_SECONDS);
        return;
    }
    if (isSelected(ItemManager::BUCKET) && isLeverFitted())
        fillBucket();
}

bool WaterService::isLeverFitted() const
{
    return isOpaque(lever);
}

void WaterService::fillBucket()
{
    // Without its picture (logged when it was looked up) the bucket stays as it is.
    if (filling == nullptr)
        return;
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::WATER_CLOSE, WATER_GAIN);
    sound->soundEffect(SoundManager::fileName::WATER_CLOSE, WATER_GAIN, SECOND_CLOSE_DELAY_SECONDS);
    sound->soundEffect(SoundManager::fileName::WATER_BATHTAB, WATER_GAIN, WATER_DELAY_SECONDS);
    GameManager::getInstance()->beginIgnoringInteractionEvents(BUCKET_IGNORE_SECONDS);
    const auto exchange = [] {
        ItemManager::getInstance()->removeItem(ItemManager::BUCKET);
        ItemManager::getInstance()->addItem(ItemManager::BUCKET_WITH_WATER);
    };
    filling->runAction(eng::Sequence::create(eng::FadeIn::create(FADE_SECONDS), eng::DelayTime::create(FILLING_SECONDS),
                                             eng::FadeOut::create(FADE_SECONDS), eng::CallFunc::create(exchange)));
}
