/*
 * Takes the book in a timed hand-over: a tap with the book selected starts a sequence on obj that
 * fades it, waits, removes the item and calls close. loadLayer keeps obj opaque only while the
 * book is unspent.
 */
#include "ObjectLayers/RightWall/Dolphin.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

const ObjectLayer::FishSchool FISH{{320.0f, 821.0f, 640.0f, 530.0f}, 3.5f, 0.7f};
constexpr float BOOK_IGNORE_SECONDS = 3.5f;
constexpr float GREATE_GAIN = 1.0f;
constexpr float BOOK_FADE_SECONDS = 1.0f;
constexpr float BOOK_HOLD_SECONDS = 0.5f;
constexpr float CLOSE_BLOCK_SECONDS = 2.0f;
constexpr float CLOSE_DELAY_SECONDS = 1.0f;
// this view and the dolphin view below it
constexpr int CLOSED_VIEWS = 2;

} // namespace

Dolphin* Dolphin::create()
{
    return eng::createObject<Dolphin>();
}

bool Dolphin::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    obj = frontChild<eng::Node>(ObjectConstants::ObjectName::OBJ);
    if (obj == nullptr)
        return false;
    setWidgetEvent(views.front(), [this] { giveBook(); });
    finishInit();
    return true;
}

void Dolphin::loadLayer()
{
    setOpaque(obj, !isUsed(ItemManager::BOOK));
    layFish(FISH);
}

void Dolphin::close()
{
    GameManager::getInstance()->createTouchBlockLayer(CLOSE_BLOCK_SECONDS);
    closeSelf(CLOSE_DELAY_SECONDS, CLOSED_VIEWS);
}

void Dolphin::giveBook()
{
    if (!isSelected(ItemManager::BOOK))
        return;
    // The book is not removed for another 1.5 s, so without this a second tap could start the
    // sequence again. Those 1.5 s and the 2 s block in close make up the 3.5 s, while the views
    // are set to close after 2.5 s.
    GameManager::getInstance()->beginIgnoringInteractionEvents(BOOK_IGNORE_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, GREATE_GAIN);
    // The book is spent once the dolphin has taken it.
    obj->runAction(eng::Sequence::create(eng::FadeOut::create(BOOK_FADE_SECONDS),
                                         eng::DelayTime::create(BOOK_HOLD_SECONDS), eng::CallFunc::create([this] {
                                             // Removed before the views close, because the
                                             // castle's loadLayer asks whether the book is used
                                             // and starts its movie on that.
                                             ItemManager::getInstance()->removeItem(ItemManager::BOOK);
                                             close();
                                         })));
}
