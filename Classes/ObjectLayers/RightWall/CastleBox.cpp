/*
 * Reads the state of the box from three opacities: the two anchor pictures and the lid. loadLayer
 * sets the anchors from the spent items and leaves the lid alone, so only a tap or the timed
 * opening changes it. tapBox puts placing a selected anchor before opening; addObj spends the
 * anchor and, when it was the second, schedules openByItself.
 */
#include "ObjectLayers/RightWall/CastleBox.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/FadeTo.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float ANCHOR_IGNORE_SECONDS = 1.0f;
constexpr float ANCHOR_FADE_SECONDS = 1.0f;
constexpr float OPENING_BLOCK_SECONDS = 2.5f;
constexpr float OPENING_DELAY_SECONDS = 1.5f;
constexpr float OPENING_FADE_SECONDS = 1.0f;
constexpr float LID_GAIN = 1.0f;

} // namespace

CastleBox* CastleBox::create()
{
    return eng::createObject<CastleBox>();
}

bool CastleBox::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    item = frontChild<eng::ui::Widget>(Name::ITEM);
    lid = frontChild<eng::Node>(Name::OPEN);
    first = frontChild<eng::Node>("1");
    second = frontChild<eng::Node>("2");
    if (item == nullptr || lid == nullptr || first == nullptr || second == nullptr)
        return false;
    setWidgetEvent(views.front(), [this] { tapBox(); });
    handle = itemOrBonus(ItemManager::DRIVER_HANDLE, ItemManager::BONUS_DRIVER_HANDLE);
    setItemEvent(handle, item);
    // The handle shows only once the box is open in this view.
    item->setVisible(false);
    finishInit();
    return true;
}

void CastleBox::loadLayer()
{
    const bool firstAnchor = isUsed(ItemManager::ANCHOR_1);
    const bool secondAnchor = isUsed(ItemManager::ANCHOR_2);
    setOpaque(first, firstAnchor || secondAnchor);
    setOpaque(second, firstAnchor && secondAnchor);
}

void CastleBox::addObj()
{
    // Both values have to be read before the fades start. For the first anchor before is 0, so "2"
    // fades to 0 and stays unseen; for the second it is 255, so "2" fades in fully and the opening
    // follows.
    const uint8_t before = first->getOpacity();
    const bool secondAnchor = isOpaque(first);
    useItem(ItemManager::getInstance()->getCurrentItemType(), ANCHOR_IGNORE_SECONDS);
    // The first anchor in shows as "1", the second as "2", whichever of the two it is.
    fadeIn(first, ANCHOR_FADE_SECONDS);
    second->runAction(eng::FadeTo::create(ANCHOR_FADE_SECONDS, before));
    if (!secondAnchor)
        return;
    // The wait of 1.5 s and the fade of 1 s add up to this block of 2.5 s, so taps stay out until
    // the box stands open.
    GameManager::getInstance()->createTouchBlockLayer(OPENING_BLOCK_SECONDS);
    runAfter(OPENING_DELAY_SECONDS, [this] { openByItself(); });
}

void CastleBox::tapBox()
{
    if (isSelected(ItemManager::ANCHOR_1) || isSelected(ItemManager::ANCHOR_2)) {
        addObj();
        return;
    }
    // Goes on only with both anchors in and the lid still shut, so more taps on an open box do
    // nothing.
    if (!isOpaque(second) || !isTransparent(lid))
        return;
    setOpaque(lid, true);
    // Only the item the spot is bound to counts: after the clear that is the bonus copy, whatever
    // became of the handle.
    item->setVisible(!isGot(handle));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, LID_GAIN);
}

void CastleBox::openByItself()
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, LID_GAIN);
    // Made transparent before it is made visible, or the handle could appear at once instead of
    // fading in with the lid.
    setOpaque(item, false);
    item->setVisible(!isGot(handle));
    fadeIn(lid, OPENING_FADE_SECONDS);
    fadeIn(item, OPENING_FADE_SECONDS);
}
