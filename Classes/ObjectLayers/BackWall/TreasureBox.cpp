/*
 * Turns a tap on the dig spot, with either shovel in hand, into a timed chain of actions on the
 * digging picture. init() finds the parts and binds the tap, and loadLayer() sets what shows from
 * the saved state. dig() checks the shovel and starts the chain; unearth(), called from inside it,
 * changes the items and fades the find out.
 */
#include "ObjectLayers/BackWall/TreasureBox.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

// Equals the three steps below, 0.5 + 1.0 + 0.2 = 1.7 s, so input stays off until the digging
// picture has faded out again; a change to one of them needs the same change here.
constexpr float DIG_BLOCK_SECONDS = 1.7f;
constexpr float DIG_FADE_IN_SECONDS = 0.5f;
constexpr float DIG_SECONDS = 1.0f;
constexpr float DIG_FADE_OUT_SECONDS = 0.2f;

} // namespace

TreasureBox* TreasureBox::create()
{
    return eng::createObject<TreasureBox>();
}

bool TreasureBox::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    digSpot = frontChild<eng::ui::Widget>(Name::OBJ);
    digAnimation = frontChild<eng::ui::Widget>(Name::ACTION_);
    bonusPicture = frontChild<eng::ui::Widget>(Name::BONUS);
    // The bonus picture is not required: a layout without it still loads, which is why unearth()
    // tests for null before fading.
    if (digSpot == nullptr || digAnimation == nullptr)
        return false;
    // At opacity 0 the spot still takes taps, so the bonus shovel digs where the box lay.
    setWidgetEvent(digSpot, [this] { dig(); });
    finishInit();
    return true;
}

void TreasureBox::loadLayer()
{
    setShown(bonusPicture, isPieceHidden(BonusListLayer::TREASURE_BOX));
    setOpaque(digSpot, !isGot(ItemManager::BOX));
}

void TreasureBox::dig()
{
    const ItemManager::ItemType shovel = ItemManager::getInstance()->getCurrentItemType();
    if (shovel != ItemManager::SHOVEL && shovel != ItemManager::BONUS_SHOVEL)
        return;
    GameManager::getInstance()->beginIgnoringInteractionEvents(DIG_BLOCK_SECONDS);
    // shovel is captured by value, so the item spent 0.5 + 1.0 = 1.5 s after the tap is the one
    // that was in hand at the tap.
    digAnimation->runAction(eng::Sequence::create(eng::FadeIn::create(DIG_FADE_IN_SECONDS),
                                                  eng::DelayTime::create(DIG_SECONDS),
                                                  eng::CallFunc::create([this, shovel] { unearth(shovel); }),
                                                  eng::FadeOut::create(DIG_FADE_OUT_SECONDS)));
}

void TreasureBox::unearth(ItemManager::ItemType shovel)
{
    ItemManager::getInstance()->removeItem(shovel);
    // After the clear the spot holds the bonus piece, and only until it is found.
    if (!isCleared())
        ItemManager::getInstance()->addItem(ItemManager::BOX);
    else if (isPieceHidden(BonusListLayer::TREASURE_BOX))
        giveBonusPiece(BonusListLayer::TREASURE_BOX);
    for (eng::ui::Widget* dug : {bonusPicture, digSpot}) {
        if (dug != nullptr)
            dug->runAction(eng::FadeOut::create(DIG_FADE_OUT_SECONDS));
    }
}
