/*
 * Carries the shared life of a room view: loading its layout, binding taps, refreshing from saved
 * state, and opening or leaving views. A subclass's init calls initWithLayout first, because
 * frontChild needs views element 0, then looks up nodes and binds taps, and ends with finishInit.
 * Taps change state through the item and progress managers, while the pushing and removal of views
 * go through the game scene. Delayed work runs as actions on the view or on one of its widgets.
 */
#include "ObjectLayers/ObjectLayer.h"

#include <cstdint>

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float ROOM_WIDTH = 640.0f;
constexpr float ROOM_HEIGHT = 736.0f;
constexpr float SLIDE_EASE_RATE = 2.0f;
constexpr float PICK_UP_SECONDS = 0.2f;
// Has to agree with the item bar's own limit, since pickUpItem relies on addItem refusing the item
// once this count is reached.
constexpr int SLOT_COUNT = 6;
constexpr float CLOSED_ELAPSED_TIME = -1000.0f;
constexpr uint8_t OPAQUE = 255;
constexpr uint8_t TRANSPARENT = 0;

} // namespace

bool ObjectLayer::init(const eng::Rect& rect)
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    return true;
}

void ObjectLayer::switchThePoint(Direction direction)
{
    // initWithLayout adds just "front", so a view needs a second entry in views before it can
    // turn.
    if (views.size() < 2) {
        eng::log("ObjectLayer::switchThePoint: \"%s\" has no other direction view to turn to", layoutName.c_str());
        return;
    }
    // currentPoint is still the wall being left, so this fires on turning away from any wall but
    // the front one. Once the condition is complete the test fails, and loadLayer has refreshed
    // the pictures before the slide starts.
    if (!isComplete(ProgressManager::POOL_ANIMAL_APPEARED) && isUsed(ItemManager::BUCKET_WITH_WATER) &&
        currentPoint != 0) {
        ProgressManager::getInstance()->complateCondition(ProgressManager::POOL_ANIMAL_APPEARED);
        loadLayer();
    }
    // Lasts as long as the slide, so that a second tap cannot start another turn while two views
    // are still moving.
    touchBlock(switchDuration);

    const float width = eng::Director::getInstance().getWinSize().width;
    // Adding count before subtracting 1 keeps the left turn from going negative: with four views,
    // LEFT from 0 gives (0 + 4 - 1) % 4 = 3, and a right turn from 3 gives 0.
    const int count = static_cast<int>(views.size());
    const bool left = direction == Direction::LEFT;
    // Every direction but LEFT turns to the next view, wrapping from the last to the first.
    const int next = left ? (currentPoint + count - 1) % count : (currentPoint + 1) % count;
    // With a width of 640, a left turn places the next view at -640 and moves both by +640, so the
    // old one ends at 640. The right turn mirrors this.
    const float shift = left ? width : -width;

    eng::ui::Widget* nextView = views.at(static_cast<size_t>(next));
    // The end of an earlier slide hid this view and may have left it off screen, so both its
    // visibility and its position are set again.
    nextView->setVisible(true);
    nextView->setPositionX(-shift);
    nextView->runAction(eng::EaseInOut::create(eng::MoveBy::create(switchDuration, {shift, 0.0f}), SLIDE_EASE_RATE));
    views.at(static_cast<size_t>(currentPoint))
        ->runAction(eng::Sequence::create(
            eng::EaseInOut::create(eng::MoveBy::create(switchDuration, {shift, 0.0f}), SLIDE_EASE_RATE),
            eng::CallFunc::create([this] {
                // Reads currentPoint when the slide ends, not when it is queued. By then it holds
                // the new index, so the new view stays visible and the old one is hidden.
                for (size_t i = 0; i < views.size(); ++i)
                    views.at(i)->setVisible(static_cast<int>(i) == currentPoint);
            })));
    currentPoint = next;
}

void ObjectLayer::loadLayer()
{
    eng::logInfo("test");
}

void ObjectLayer::close(const std::function<void()>& callback)
{
    // Set before the callback, so code run from it already finds the timer in its closed state.
    // callback must not be empty, as it is called untested.
    elapsedTime = CLOSED_ELAPSED_TIME;
    callback();
}

void ObjectLayer::showNextLayer(ObjectLayer* view)
{
    if (view == nullptr) {
        eng::log("ObjectLayer::showNextLayer: no view to push (its creation failed); \"%s\" stays on top",
                 layoutName.c_str());
        return;
    }
    GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
    if (scene == nullptr) {
        eng::log("ObjectLayer::showNextLayer: the current screen is not the game scene; nothing is pushed");
        return;
    }
    scene->addObjectLayer(view);
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, eng::ui::Widget* widget)
{
    setItemEvent(item, widget, ItemManager::ItemType{0}, {});
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, eng::ui::Widget* widget, ItemManager::ItemType neededItem,
                               std::function<void()> callback)
{
    if (widget == nullptr) {
        eng::log("ObjectLayer::setItemEvent(%d): \"%s\" has no spot for it", static_cast<int>(item), layoutName.c_str());
        return;
    }
    // Decided once, when the spot is bound; a later change of the item's state does not update it
    // by itself.
    widget->setVisible(!isGot(item));
    setWidgetEvent(widget, [this, item, widget, neededItem, callback = std::move(callback)] {
        pickUpItem(item, widget, neededItem, callback);
    });
}

void ObjectLayer::setBonusGameItem(BonusListLayer::LocationType location, eng::ui::Widget* widget)
{
    if (widget == nullptr) {
        eng::log("ObjectLayer::setBonusGameItem(%d): \"%s\" has no spot for it", static_cast<int>(location),
                 layoutName.c_str());
        return;
    }
    widget->setVisible(isPieceHidden(location));
    setWidgetEvent(widget, [this, location, widget] { pickUpBonus(location, widget); });
}

void ObjectLayer::touchBlock(float seconds)
{
    GameManager::getInstance()->createTouchBlockLayer(seconds);
}

void ObjectLayer::show()
{
}

bool ObjectLayer::initWithLayout(const std::string& name)
{
    if (!loadLayout(name, eng::Rect{0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT}))
        return false;
    auto* front = child<eng::ui::Widget>(layoutRoot, ObjectConstants::ObjectName::FRONT);
    if (front == nullptr)
        return false;
    views.pushBack(front);
    return true;
}

bool ObjectLayer::loadLayout(const std::string& name, const eng::Rect& rect)
{
    // The layer must be initialised before the layout is added to it as a child.
    if (!init(rect))
        return false;
    layoutName = name;
    layoutRoot = eng::LayoutLoader::createNode(layoutName);
    if (layoutRoot == nullptr)
        return false;
    addChild(layoutRoot);
    return true;
}

void ObjectLayer::setNextLayerEvent(eng::ui::Widget* widget, std::function<ObjectLayer*()> makeView)
{
    if (widget == nullptr)
        return;
    // makeView runs on each tap, so every visit gets a newly built view. If it yields null,
    // showNextLayer logs that and the current view stays on top.
    setWidgetEvent(widget, [this, makeView = std::move(makeView)] { showNextLayer(makeView()); });
}

eng::ui::Widget* ObjectLayer::setNextLayerEvent(const std::string& name, std::function<ObjectLayer*()> makeView)
{
    auto* widget = frontChild<eng::ui::Widget>(name);
    setNextLayerEvent(widget, std::move(makeView));
    return widget;
}

void ObjectLayer::finishInit()
{
    // A virtual call that reaches the subclass's override, so whatever that override reads must be
    // set before finishInit.
    loadLayer();
    show();
}

void ObjectLayer::layFish(const FishSchool& fish)
{
    GameManager::getInstance()->setupFish(fish.area, fish.seconds, fish.scale);
}

bool ObjectLayer::isComplete(ProgressManager::ConditionType condition)
{
    const Condition* record = ProgressManager::getInstance()->getCondition(condition);
    return record != nullptr && record->isComplate();
}

bool ObjectLayer::isCleared()
{
    return isComplete(ProgressManager::GAME_CLEAR);
}

bool ObjectLayer::isGot(ItemManager::ItemType item)
{
    const Item* record = ItemManager::getInstance()->getItem(item);
    return record != nullptr && record->isGet();
}

bool ObjectLayer::isUsed(ItemManager::ItemType item)
{
    const Item* record = ItemManager::getInstance()->getItem(item);
    return record != nullptr && record->isUse();
}

bool ObjectLayer::isSelected(ItemManager::ItemType item)
{
    return ItemManager::getInstance()->getCurrentItemType() == item;
}

bool ObjectLayer::isPieceHidden(BonusListLayer::LocationType piece)
{
    // The cast relies on a location having the same number as the item that records its piece; the
    // two enums must stay aligned.
    return isCleared() && !isGot(static_cast<ItemManager::ItemType>(piece));
}

ItemManager::ItemType ObjectLayer::itemOrBonus(ItemManager::ItemType item, ItemManager::ItemType bonusCopy)
{
    // The && binds tighter than the ?:, so a bonusCopy of 0 gives item whether or not the game is
    // cleared.
    return bonusCopy != 0 && isCleared() ? bonusCopy : item;
}

void ObjectLayer::setShown(eng::Node* node, bool visible)
{
    if (node != nullptr)
        node->setVisible(visible);
}

void ObjectLayer::setOpaque(eng::Node* node, bool opaque)
{
    if (node != nullptr)
        node->setOpacity(opaque ? OPAQUE : TRANSPARENT);
}

bool ObjectLayer::isOpaque(const eng::Node* node)
{
    // During a fade, at opacity 128 for instance, both this and isTransparent are false. They are
    // not opposites, so test the one you mean.
    return node != nullptr && node->getOpacity() == OPAQUE;
}

bool ObjectLayer::isTransparent(const eng::Node* node)
{
    return node != nullptr && node->getOpacity() == TRANSPARENT;
}

void ObjectLayer::fadeIn(eng::Node* node, float seconds)
{
    if (node != nullptr)
        node->runAction(eng::FadeIn::create(seconds));
}

bool ObjectLayer::followUp(ProgressManager::ConditionType solved, ProgressManager::ConditionType opened,
                           float delaySeconds, std::function<void()> opening)
{
    if (!isComplete(solved) || isComplete(opened))
        return false;
    // Completed before the delay starts: if the view leaves the stack in the meantime, opening is
    // lost but the progress is kept.
    ProgressManager::getInstance()->complateCondition(opened);
    runAfter(delaySeconds, std::move(opening));
    return true;
}

bool ObjectLayer::useItem(ItemManager::ItemType item, float ignoreSeconds, float gain, float soundDelaySeconds)
{
    if (!isSelected(item))
        return false;
    // Spent before any result shows, so a view rebuilt halfway through the effect already finds
    // the item used.
    ItemManager::getInstance()->removeItem(item);
    GameManager::getInstance()->beginIgnoringInteractionEvents(ignoreSeconds);
    if (soundDelaySeconds > 0.0f)
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, gain, soundDelaySeconds);
    else
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, gain);
    return true;
}

void ObjectLayer::runAfter(float delaySeconds, std::function<void()> callback)
{
    runAction(eng::Sequence::create(eng::DelayTime::create(delaySeconds), eng::CallFunc::create(std::move(callback))));
}

void ObjectLayer::runEvery(float periodSeconds, std::function<void()> step)
{
    // The delay comes first in the loop, so step does not run at once; call it separately if it
    // must.
    runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(periodSeconds), eng::CallFunc::create(std::move(step)))));
}

void ObjectLayer::closeSelf(float delaySeconds, int count)
{
    runAfter(delaySeconds, [this, count] { removeFromStack(count); });
}

void ObjectLayer::removeFromStack(int count) const
{
    GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
    if (scene == nullptr) {
        eng::log("%s: the current screen is not the game scene; the view stays where it is", layoutName.c_str());
        return;
    }
    // Counts from the top of the stack and does not name this view, so call it while this view is
    // the top one.
    scene->removeObjectLayer(count);
}

void ObjectLayer::pickUpItem(ItemManager::ItemType item, eng::ui::Widget* widget, ItemManager::ItemType neededItem,
                             const std::function<void()>& callback)
{
    ItemManager* items = ItemManager::getInstance();
    // Returns before the touch block, so a tap with the wrong item selected has no effect at all.
    if (neededItem != 0 && items->getCurrentItemType() != neededItem)
        return;
    touchBlock(PICK_UP_SECONDS);
    // Skipped when an item is needed, because the callback may spend that item first: a full bar
    // then drops to five and has room for the new one.
    if (neededItem == 0 && items->getCurrentItemCount() >= SLOT_COUNT) {
        // The bar refuses a seventh item: it stays not got, and the "Item is full." dialog shows. The
        // spot stays as it is, to be tapped again once a slot is free.
        items->addItem(item);
        return;
    }
    // The faded spot is at opacity 0 but not hidden. Without this, a later tap on it could add the
    // item again.
    widget->setTouchEnabled(false);
    widget->runAction(eng::Sequence::create(eng::FadeOut::create(PICK_UP_SECONDS), eng::CallFunc::create([item, callback] {
                                                // The two-argument setItemEvent passes an empty
                                                // function, and calling that would throw.
                                                if (callback)
                                                    callback();
                                                ItemManager::getInstance()->addItem(item);
                                            })));
}

// Has no full-bar test, unlike pickUpItem, because the piece goes to the scene's bonus counter
// through giveBonusPiece.
void ObjectLayer::pickUpBonus(BonusListLayer::LocationType location, eng::ui::Widget* widget)
{
    touchBlock(PICK_UP_SECONDS);
    widget->setTouchEnabled(false);
    widget->runAction(eng::Sequence::create(eng::FadeOut::create(PICK_UP_SECONDS), eng::CallFunc::create([location, widget] {
                                                giveBonusPiece(location);
                                                // Also ends any other action still running on the
                                                // spot.
                                                widget->stopAllActions();
                                            })));
}

void ObjectLayer::giveBonusPiece(BonusListLayer::LocationType location)
{
    GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
    // A wrong current screen and a scene without a counter both end as null here, and so share the
    // log line below.
    BonusListLayer* counter = scene != nullptr ? scene->getBonusListLayer() : nullptr;
    if (counter != nullptr)
        counter->addGinger(location);
    else
        eng::log("ObjectLayer: no bonus counter to take piece %d", static_cast<int>(location));
}
