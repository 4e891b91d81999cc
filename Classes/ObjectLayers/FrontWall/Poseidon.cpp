/*
 * Trades the spear for the cotton candy. A tap anywhere on the front calls handOverSpear, which
 * fades the spear in and swaps the items at the end of the same sequence; loadLayer shows the
 * outcome at once on later visits.
 */
#include "ObjectLayers/FrontWall/Poseidon.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{125.0f, 1085.0f, 100.0f, 100.0f}, 3.0f, 0.5f};
// The hand-over: input is ignored while the spear fades in, and a little after the exchange.
constexpr float IGNORE_SECONDS = 1.8f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float EXCHANGE_DELAY_SECONDS = 0.5f;

} // namespace

Poseidon* Poseidon::create()
{
    return eng::createObject<Poseidon>();
}

bool Poseidon::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    obj = frontChild<eng::ui::Widget>(Name::OBJ);
    // Required, as the fade and the exchange both run as actions on this widget.
    if (obj == nullptr)
        return false;
    setWidgetEvent(views.front(), [this] { handOverSpear(); });
    finishInit();
    return true;
}

void Poseidon::loadLayer()
{
    setOpaque(obj, isUsed(ItemManager::SPEAR));
    layFish(FISH);
}

void Poseidon::handOverSpear()
{
    // The spear stays in the bar until the exchange, and no sound of its own plays.
    if (!isSelected(ItemManager::SPEAR))
        return;
    // The exchange comes 1 + 0.5 = 1.5 s after the tap and input returns at 1.8 s. Until the
    // exchange the spear is still selected, so a second tap let through would start another
    // hand-over.
    GameManager::getInstance()->beginIgnoringInteractionEvents(IGNORE_SECONDS);
    obj->runAction(eng::Sequence::create(eng::FadeIn::create(FADE_SECONDS),
                                         eng::DelayTime::create(EXCHANGE_DELAY_SECONDS), eng::CallFunc::create([] {
                                             ItemManager* items = ItemManager::getInstance();
                                             // Taken out before the candy goes in, so the bar does
                                             // not hold both.
                                             items->removeItem(ItemManager::SPEAR);
                                             items->addItem(ItemManager::COTTON_CANDY);
                                         })));
}
