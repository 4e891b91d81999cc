#include "ObjectLayers/ObjectLayer.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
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
constexpr int SLOT_COUNT = 6;
constexpr float CLOSED_ELAPSED_TIME = -1000.0f;

bool isComplete(ProgressManager::ConditionType type)
{
    const Condition* condition = ProgressManager::getInstance()->getCondition(type);
    return condition != nullptr && condition->isComplate();
}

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
    if (views.size() < 2) {
        eng::log("ObjectLayer::switchThePoint: \"%s\" has no other direction view to turn to", layoutName.c_str());
        return;
    }
    const Item* bucket = ItemManager::getInstance()->getItem(ItemManager::BUCKET_WITH_WATER);
    if (!isComplete(ProgressManager::POOL_ANIMAL_APPEARED) && bucket != nullptr && bucket->isUse() &&
        currentPoint != 0) {
        ProgressManager::getInstance()->complateCondition(ProgressManager::POOL_ANIMAL_APPEARED);
        loadLayer();
    }
    touchBlock(switchDuration);

    const float width = eng::Director::getInstance().getWinSize().width;
    const int count = static_cast<int>(views.size());
    const bool left = direction == Direction::LEFT;
    // Every direction but LEFT turns to the next view, wrapping from the last to the first.
    const int next = left ? (currentPoint + count - 1) % count : (currentPoint + 1) % count;
    const float shift = left ? width : -width;

    eng::ui::Widget* nextView = views.at(static_cast<size_t>(next));
    nextView->setVisible(true);
    nextView->setPositionX(-shift);
    nextView->runAction(eng::EaseInOut::create(eng::MoveBy::create(switchDuration, {shift, 0.0f}), SLIDE_EASE_RATE));
    views.at(static_cast<size_t>(currentPoint))
        ->runAction(eng::Sequence::create(
            eng::EaseInOut::create(eng::MoveBy::create(switchDuration, {shift, 0.0f}), SLIDE_EASE_RATE),
            eng::CallFunc::create([this] {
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
    const Item* record = ItemManager::getInstance()->getItem(item);
    widget->setVisible(record != nullptr && !record->isGet());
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
    const Item* record = ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(location));
    widget->setVisible(record != nullptr && !record->isGet() && isComplete(ProgressManager::GAME_CLEAR));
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
    if (!init(eng::Rect{0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT}))
        return false;
    layoutName = name;
    eng::Node* root = eng::LayoutLoader::createNode(layoutName);
    if (root == nullptr)
        return false;
    addChild(root);
    auto* front = child<eng::ui::Widget>(root, ObjectConstants::ObjectName::FRONT);
    if (front == nullptr)
        return false;
    views.pushBack(front);
    return true;
}

void ObjectLayer::setNextLayerEvent(eng::ui::Widget* widget, std::function<ObjectLayer*()> makeView)
{
    if (widget == nullptr)
        return;
    setWidgetEvent(widget, [this, makeView = std::move(makeView)] { showNextLayer(makeView()); });
}

void ObjectLayer::finishInit()
{
    loadLayer();
    show();
}

void ObjectLayer::pickUpItem(ItemManager::ItemType item, eng::ui::Widget* widget, ItemManager::ItemType neededItem,
                             const std::function<void()>& callback)
{
    ItemManager* items = ItemManager::getInstance();
    if (neededItem != 0 && items->getCurrentItemType() != neededItem)
        return;
    touchBlock(PICK_UP_SECONDS);
    if (neededItem == 0 && items->getCurrentItemCount() >= SLOT_COUNT) {
        // The bar refuses a seventh item: it stays not got, and the "Item is full." dialog shows. The
        // spot stays as it is, to be tapped again once a slot is free.
        items->addItem(item);
        return;
    }
    widget->setTouchEnabled(false);
    widget->runAction(eng::Sequence::create(eng::FadeOut::create(PICK_UP_SECONDS), eng::CallFunc::create([item, callback] {
                                                if (callback)
                                                    callback();
                                                ItemManager::getInstance()->addItem(item);
                                            })));
}

void ObjectLayer::pickUpBonus(BonusListLayer::LocationType location, eng::ui::Widget* widget)
{
    touchBlock(PICK_UP_SECONDS);
    widget->setTouchEnabled(false);
    widget->runAction(eng::Sequence::create(eng::FadeOut::create(PICK_UP_SECONDS), eng::CallFunc::create([location, widget] {
                                                GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
                                                BonusListLayer* counter =
                                                    scene != nullptr ? scene->getBonusListLayer() : nullptr;
                                                if (counter != nullptr)
                                                    counter->addGinger(location);
                                                else
                                                    eng::log("ObjectLayer: no bonus counter to take piece %d",
                                                             static_cast<int>(location));
                                                widget->stopAllActions();
                                            })));
}
