/*
 * Walks the picture through its taps by looking at state instead of counting them. The visible
 * flags of two layout nodes hold the first steps and belong to this widget, while the use state of
 * the battery lives in ItemManager and so outlasts the close-up. tap() picks the step,
 * insertBattery() plays the change of batteries, and action() spends the remote and, a second
 * later, hands over to whatever is then on top of the game scene. Each long step starts a touch
 * block along with its animation, so taps do not overlap it.
 */
#include "Items/Remocon.h"

#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "Items/TvAction.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Item.h"
#include "ObjectLayers/BackWall/RefrigeratorTv.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float BATTERY_FADE_SECONDS = 1.0f;
constexpr float BATTERY_SHOWN_SECONDS = 0.5f;
// The covers wait until the battery has faded in (1.0 s) and been shown (0.5 s). Both then fade
// out together and end at 2.5 s, which is also the length of the tap block; change these values
// together.
constexpr float COVER_FADE_DELAY_SECONDS = 1.5f;
constexpr float COVER_FADE_SECONDS = 1.0f;
constexpr float BATTERY_BLOCK_SECONDS = 2.5f;
// The whole television animation runs under this block.
constexpr float TV_BLOCK_SECONDS = 5.5f;
// With the television close-up on top only the close-up is refreshed.
constexpr float TV_VIEW_BLOCK_SECONDS = 2.0f;
constexpr float POWER_DELAY_SECONDS = 1.0f;
constexpr float POWER_GAIN = 0.5f;
constexpr float EFFECT_GAIN = 1.0f;

bool isBatteryUsed()
{
    return ItemManager::getInstance()->getItem(ItemManager::BATTERY)->isUse();
}

} // namespace

Remocon* Remocon::createWithItemType(ItemManager::ItemType item)
{
    auto* remote = new Remocon();
    return eng::autoreleaseIfInitialised(remote, remote->initWithItemType(item));
}

// Fails as soon as the base, the layout or one of the three nodes is missing, so the other methods
// can use the node pointers without testing them. The tap callback is wired last, once everything
// it reads is in place.
bool Remocon::initWithItemType(ItemManager::ItemType item)
{
    if (!ItemLayer::init())
        return false;
    eng::Node* root = eng::LayoutLoader::createNode(LAYER_NAME);
    if (root == nullptr)
        return false;
    addChild(root);
    itemType = item;
    using Vantor::LayoutLookup::child;
    backNode = child<eng::ui::ImageView>(root, ObjectConstants::ObjectName::BACK, LAYER_NAME);
    openNode = child<eng::ui::ImageView>(root, ObjectConstants::ObjectName::OPEN, LAYER_NAME);
    batteryNode = child<eng::ui::ImageView>(root, ObjectConstants::ObjectName::BATTERY, LAYER_NAME);
    if (backNode == nullptr || openNode == nullptr || batteryNode == nullptr)
        return false;
    loadTexture(ItemManager::getItemFileName(item));
    setWidgetEvent(this, [this] { tap(); });
    return true;
}

// The order of the tests carries the logic. The used battery comes first, so a remote opened again
// after the battery went in acts as a power button at once, whatever its nodes show. A tap with
// both covers visible and another item selected, or none, does nothing.
void Remocon::tap()
{
    if (isBatteryUsed()) {
        action();
    } else if (!backNode->isVisible()) {
        backNode->setVisible(true);
    } else if (!openNode->isVisible()) {
        openNode->setVisible(true);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, EFFECT_GAIN);
    } else if (ItemManager::getInstance()->getCurrentItemType() == ItemManager::BATTERY) {
        insertBattery();
    }
}

// Starts the fades and returns without waiting for them; the item is removed and the sound plays
// at the start, not at the end. The following taps are held off only by the block, which must
// therefore last as long as the longest sequence.
void Remocon::insertBattery()
{
    batteryNode->runAction(eng::Sequence::create(eng::FadeIn::create(BATTERY_FADE_SECONDS),
                                                 eng::DelayTime::create(BATTERY_SHOWN_SECONDS),
                                                 eng::FadeOut::create(BATTERY_FADE_SECONDS)));
    for (eng::ui::ImageView* cover : {openNode, backNode})
        cover->runAction(eng::Sequence::create(eng::DelayTime::create(COVER_FADE_DELAY_SECONDS),
                                               eng::FadeOut::create(COVER_FADE_SECONDS)));
    ItemManager::getInstance()->removeItem(ItemManager::BATTERY);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, EFFECT_GAIN);
    GameManager::getInstance()->beginIgnoringInteractionEvents(BATTERY_BLOCK_SECONDS);
}

// The top view is looked up twice: now, to choose the length of the block, and again after the
// delay, to choose between refreshing the television and playing the animation.
void Remocon::action()
{
    ItemManager::getInstance()->removeItem(itemType);
    // Before the television close-up the set only needs refreshing; anywhere else the animation plays.
    GameManager::getInstance()->createTouchBlockLayer(tvOnTop(gameScene()) != nullptr ? TV_VIEW_BLOCK_SECONDS
                                                                                         : TV_BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::REMOCOM_ON, POWER_GAIN);
    // The callback captures nothing and uses only singletons and static helpers. That matters
    // because its first step closes the close-up that holds this remote, so no member may be used
    // from there on.
    runAction(eng::Sequence::create(eng::DelayTime::create(POWER_DELAY_SECONDS), eng::CallFunc::create([] {
                                        ItemManager::getInstance()->closeItemViewLayer();
                                        GameScene* scene = gameScene();
                                        if (scene == nullptr) {
                                            eng::log("Remocon::action: the current screen is not the game scene; "
                                                     "the television does not switch on");
                                            return;
                                        }
                                        if (RefrigeratorTv* tv = tvOnTop(scene))
                                            tv->loadLayer();
                                        else if (TvAction* animation = TvAction::create())
                                            scene->getLayer()->addChild(animation);
                                    })));
}

GameScene* Remocon::gameScene()
{
    return SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
}

// The cast gives null when the top view is of another type, which is how callers tell the two
// cases apart. A scene passed in must hold at least one view, because back() needs a list that is
// not empty.
RefrigeratorTv* Remocon::tvOnTop(const GameScene* scene)
{
    return scene != nullptr ? dynamic_cast<RefrigeratorTv*>(scene->getObjectLayers().back()) : nullptr;
}
