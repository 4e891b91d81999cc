/*
 * Builds the game screen from its layout and keeps it running: a stack of room views, two bars,
 * looping fish, the play clock and the tap count. init loads the saved counters, finds the nodes
 * and pushes the main room; 2 s later startAfterEntry shows the bars, starts the music and then
 * the tutorial or the memo swipe. A relay layer feeds the touch hooks. The stack changes through
 * addObjectLayer and removeObjectLayer, and both call setBtnVisble, so footer and backdrop follow
 * the top view.
 */
#include "Scenes/GameScene.h"

#include <algorithm>
#include <string>

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "ObjectLayers/HomeLayer.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/Interface.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/TutorialLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr char SEA1[] = "sea1";
constexpr char SEA2[] = "sea2";
constexpr char SEA_OBJ[] = "obj";
constexpr int BLOCK_PANEL_TAG = 0;
constexpr int FISH_COUNT = 11;
constexpr float HEADER_Y = 1236.0f;
constexpr float FOOTER_Y = -100.0f;
constexpr float SEA1_Y = 707.5f;
constexpr float SEA1_SCALE_WITH_BRIDE = 1.13f;
constexpr float SEA1_SCALE = 1.21f;
constexpr float START_DELAY_SECONDS = 2.0f;
constexpr float TUTORIAL_BLOCK_SECONDS = 2.0f;
constexpr float SWITCH_GAIN = 0.5f;
constexpr float RELAY_GLOBAL_Z = 255.0f;
// A leftward swipe of more than this, begun right of MEMO_SWIPE_MIN_X, opens the memo pad.
constexpr float MEMO_SWIPE_DISTANCE = 40.0f;
constexpr float MEMO_SWIPE_MIN_X = 600.0f;
constexpr float FISH_FADE_SECONDS = 0.1f;

bool isComplete(ProgressManager::ConditionType type)
{
    // A condition the manager returns null for counts as not complete.
    const Condition* condition = ProgressManager::getInstance()->getCondition(type);
    return condition != nullptr && condition->isComplate();
}

bool isUsed(ItemManager::ItemType type)
{
    const Item* item = ItemManager::getInstance()->getItem(type);
    return item != nullptr && item->isUse();
}

// A random whole number below limit; limit is at least 1.
uint32_t randomBelow(uint32_t limit)
{
    return eng::Random::next() % limit;
}

// The fish area's sides, at least 1 point each, so the random placement never divides by 0.
float areaSide(float side)
{
    return std::max(side, 1.0f);
}

} // namespace

GameScene* GameScene::create()
{
    return eng::createObject<GameScene>();
}

bool GameScene::init()
{
    if (!Vantor::Scene::init())
        return false;
    // Loaded ahead of the layout, so when a node turns out to be missing the destructor's save
    // writes the stored values back and not zeros.
    touchCount = DataManager::getInstance()->getTouchCount();
    playTime = static_cast<float>(DataManager::getInstance()->getTime());
    eng::Node* root = eng::LayoutLoader::createNode(Constants::GameScene::NAME);
    if (root == nullptr)
        return false;
    addChild(root);
    if (!loadLayout(root))
        return false;

    // Neither the item bar nor the bonus counter is required: without one the screen still starts,
    // and its getter then returns null.
    itemListLayer = ItemListLayer::create();
    if (itemListLayer != nullptr)
        header->addChild(itemListLayer);
    bonusListLayer = BonusListLayer::create();
    if (bonusListLayer != nullptr)
        header->addChild(bonusListLayer);
    footer->setVisible(false);
    header->setVisible(false);

    setupDefaultRoom();
    // setupDefaultRoom reports failure just by leaving the stack empty, and later code counts on
    // the main room being element 0.
    if (objectLayers.empty())
        return false;
    setupButtons();
    setTouchEvent();
    scheduleUpdate();
    runAction(eng::Sequence::create(eng::DelayTime::create(START_DELAY_SECONDS),
                                    eng::CallFunc::create([this] { startAfterEntry(); })));
    setupFishes(root);
    CsvManager::getInstance()->saveAll();
    return true;
}

GameScene::~GameScene()
{
    // The flag lives in a shared manager and would outlast this screen; startAfterEntry can set it
    // again for the next one.
    MemoManager::getInstance()->enabled = false;
    save();
}

void GameScene::update(float dt)
{
    // Once another screen has been built (a new game, the ending) this scene only fades out: its time
    // is already saved or zeroed, and the save it makes as it goes must not add the fade.
    if (SceneManager::getInstance()->getCurrentLayer() != this)
        return;
    playTime += dt;
}

void GameScene::save()
{
    // Cuts 59.9 s to 59. playTime keeps its fraction, so repeated saves on one screen do not add
    // up to a larger loss.
    DataManager::getInstance()->saveTime(static_cast<int>(playTime));
    DataManager::getInstance()->saveTouchCount(touchCount);
}

void GameScene::addObjectLayer(ObjectLayer* view)
{
    if (view == nullptr) {
        eng::log("GameScene::addObjectLayer: no view to push");
        return;
    }
    layer->addChild(view);
    objectLayers.pushBack(view);
    setBtnVisble(view);
    // Hiding one view is enough, as those further down were hidden when something was pushed over
    // them. With the main room and one view on the stack, a push makes the size 3 and hides index
    // 1.
    if (objectLayers.size() >= 2)
        objectLayers.at(objectLayers.size() - 2)->setVisible(false);
}

void GameScene::removeObjectLayer()
{
    if (objectLayers.size() < 2) {
        eng::log("GameScene::removeObjectLayer: only the main room is on the stack, and it is never closed");
        return;
    }
    save();
    ObjectLayer* below = objectLayers.at(objectLayers.size() - 2);
    // Shown and refreshed before the top view starts to close, so the room is already there and up
    // to date when the top goes.
    below->setVisible(true);
    below->loadLayer();

    ObjectLayer* top = objectLayers.back();
    // Kept alive through its own close, whose callback drops the stack's reference.
    top->retain();
    // The stack shrinks when close runs this callback, and removeObjectLayer(int) relies on that
    // having happened by the time this method returns. The buttons are set after the erase, so
    // they match the view now on top.
    top->close([this, top] {
        top->removeFromParent();
        objectLayers.eraseObject(top);
        setBtnVisble(getTopLayer());
    });
    top->release();
}

void GameScene::removeObjectLayer(int count)
{
    for (int i = 0; i < count; ++i) {
        // Checked before each pop, so i is the number already done. With the main room and two
        // views, a count of 5 closes both and logs "stopped after 2"; a count of 0 or less does
        // nothing.
        if (objectLayers.size() < 2) {
            eng::log("GameScene::removeObjectLayer(%d): stopped after %d, before the main room", count, i);
            return;
        }
        removeObjectLayer();
    }
}

void GameScene::loadObjectLayers()
{
    // The loop runs over a copy, since a loadLayer that opens or closes a view would otherwise
    // change the vector under it.
    const eng::Vector<ObjectLayer*> views = objectLayers;
    for (ObjectLayer* view : views) {
        if (view->isVisible())
            view->loadLayer();
    }
}

void GameScene::setBtnVisble(ObjectLayer* top)
{
    if (top == nullptr) {
        eng::log("GameScene::setBtnVisble: no view on top");
        return;
    }
    const bool home = dynamic_cast<HomeLayer*>(top) != nullptr;
    leftButton->setVisible(home);
    rightButton->setVisible(home);
    backButton->setVisible(!home);
    const ObjectLayer::Backdrop backdrop = top->getBackdrop();
    sea1->setVisible(backdrop == ObjectLayer::Backdrop::SEA1);
    sea2->setVisible(backdrop == ObjectLayer::Backdrop::SEA2);

    const bool brideUsed = isUsed(ItemManager::BRIDE);
    sea1->setPositionY(SEA1_Y);
    sea1->setScale(brideUsed ? SEA1_SCALE_WITH_BRIDE : SEA1_SCALE);
    if (eng::Node* obj = Vantor::LayoutLookup::child<eng::Node>(sea1, SEA_OBJ, Constants::GameScene::NAME))
        obj->setVisible(brideUsed);
}

eng::Vector<ObjectLayer*> GameScene::getObjectLayers() const
{
    return objectLayers;
}

void GameScene::setupFish(float scale, const eng::Rect& area, float seconds)
{
    // Kept even when there are no fish yet, because each lap reads the area and time from here.
    fishArea = area;
    fishSwimTime = seconds;
    const float cx = area.origin.x;
    const float cy = area.origin.y;
    const float w = areaSide(area.size.width);
    const float h = areaSide(area.size.height);
    const auto wLimit = static_cast<uint32_t>(w);
    const auto hLimit = static_cast<uint32_t>(h);
    for (eng::ui::ImageView* fish : fishes) {
        // The area's origin is its centre, so half the side is taken off. With centre 320 and
        // width 640 the draw of 0 to 639 gives x from 0 to 639.
        const float x = static_cast<float>(randomBelow(wLimit)) + cx - w * 0.5f;
        const float y = static_cast<float>(static_cast<int>(static_cast<float>(randomBelow(hLimit)) + cy - h * 0.5f));
        fish->setPosition(x, y);
        // The way to the left edge plus one fish length. At scale 1, x = 320 in that area gives
        // 320 + 128 = 448 points, and the duration below is 448 / 640 = 0.7 of seconds, plus 0 to
        // 1.9 s at random.
        const int distance = std::max(0, static_cast<int>(x - (cx - w / 2.0f) + scale * FISH_LENGTH));
        // 0 to 50 are 51 of the 100 values, so about half the fish start invisible; they show up
        // from their next lap, when the callback restores the opacity.
        fish->setOpacity(randomBelow(100) <= 50 ? 0 : 255);
        fish->setScale(scale);
        // Ends the lap still running, along with the callback that would start the next; otherwise
        // two moves would drive the same fish.
        fish->stopAllActions();
        const float duration =
            seconds * (static_cast<float>(distance) / w) + static_cast<float>(randomBelow(20)) * 0.1f;
        fish->runAction(eng::Sequence::create(
            eng::MoveBy::create(duration, eng::Vec2{-static_cast<float>(distance), 0.0f}),
            eng::FadeOut::create(FISH_FADE_SECONDS), eng::CallFunc::create([this, fish] {
                fish->setOpacity(255);
                setupFish(fish);
            })));
    }
}

void GameScene::setupFish(eng::ui::ImageView* fish)
{
    const float cx = fishArea.origin.x;
    const float cy = fishArea.origin.y;
    const float w = areaSide(fishArea.size.width);
    const float h = areaSide(fishArea.size.height);
    const float length = fish->getScale() * FISH_LENGTH;
    const float y = static_cast<float>(
        static_cast<int>(static_cast<float>(randomBelow(static_cast<uint32_t>(h))) + cy - h * 0.5f));
    // At scale 1 in the default area this is 320 + 320 + 64 = 704, half a fish past the right
    // edge. The move of -(640 + 128) ends at -64, as far past the left edge.
    const float x = static_cast<float>(static_cast<int>(cx + w * 0.5f + length * 0.5f));
    const float delay = static_cast<float>(randomBelow(80)) * 0.1f;
    const float duration = fishSwimTime + static_cast<float>(randomBelow(20)) * 0.1f;
    fish->setPosition(x, y);
    // Each lap starts the next from its callback, so the fish loops without a repeating action and
    // takes up a new height, delay and speed at the start of a lap.
    fish->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eng::MoveBy::create(duration, eng::Vec2{-w - length, 0.0f}),
                                          eng::CallFunc::create([this, fish, x] {
                                              fish->setPositionX(x);
                                              setupFish(fish);
                                          })));
}

// True means that touches go through, whatever the name suggests: the back button works and the
// panel stops catching taps. The arrows are not changed here.
void GameScene::setTouchBlockEnabled(bool enabled)
{
    backButton->setTouchEnabled(enabled);
    blockPanel->setTouchEnabled(!enabled);
}

void GameScene::setVisibleBars()
{
    setVisibleBars(false, false);
    const bool tutorialDone = isComplete(ProgressManager::TUTORIAL_DONE);
    header->setVisible(tutorialDone);
    footer->setVisible(tutorialDone);
}

void GameScene::setVisibleBars(bool headerLayer, bool footerLayer)
{
    header->setPositionY(HEADER_Y);
    footer->setPositionY(FOOTER_Y);
    using Vantor::LayoutLookup::child;
    if (eng::Node* inner = child<eng::Node>(header, Constants::GameScene::LAYER, Constants::GameScene::NAME))
        inner->setVisible(headerLayer);
    if (eng::Node* inner = child<eng::Node>(footer, Constants::GameScene::LAYER, Constants::GameScene::NAME))
        inner->setVisible(footerLayer);
}

void GameScene::touch(const eng::Vec2& p)
{
    // The view gets the point even while the menu or the tutorial is up; those two states just
    // keep the tap from being counted.
    if (ObjectLayer* top = getTopLayer())
        top->touch(p);
    touchStartPoint = p;
    const GameManager* game = GameManager::getInstance();
    if (game->isMenuLayer() || game->isTutorialLayer())
        return;
    ++touchCount;
    eng::logInfo("じかん%s", TimeManager::getInstance()->toTime(static_cast<long>(playTime)).c_str());
    eng::logInfo("タッチ %d 回", touchCount);
    eng::logInfo("%s", "");
}

void GameScene::touchMoved(const eng::Vec2& p)
{
    if (ObjectLayer* top = getTopLayer())
        top->touchMoved(p);
    // A touch begun at x = 620 opens the pad once it passes below 580; one begun at 600 or less
    // does not. The start point stays until the touch ends, so further moves call show again.
    if (touchStartPoint.x - p.x > MEMO_SWIPE_DISTANCE && touchStartPoint.x > MEMO_SWIPE_MIN_X)
        MemoManager::getInstance()->show();
}

void GameScene::touchEnded(const eng::Vec2& p)
{
    if (ObjectLayer* top = getTopLayer())
        top->touchEnded(p);
    touchStartPoint = eng::Vec2{};
}

void GameScene::touchCancelled(const eng::Vec2&)
{
    touchStartPoint = eng::Vec2{};
}

void GameScene::setWidgetEvent(eng::ui::Button* button, std::function<void()> callback)
{
    BaseLayer::setWidgetEvent(button, std::move(callback));
}

bool GameScene::loadLayout(const eng::Node* root)
{
    const std::string layoutName = Constants::GameScene::NAME;
    using Vantor::LayoutLookup::child;
    footer = child<eng::ui::Widget>(root, Constants::GameScene::FOOTER, layoutName);
    header = child<eng::ui::Widget>(root, Constants::GameScene::HEADER, layoutName);
    layer = child<eng::ui::Widget>(root, Constants::GameScene::LAYER, layoutName);
    blockPanel = root->getChildByTag<eng::ui::Widget*>(BLOCK_PANEL_TAG);
    if (blockPanel == nullptr)
        eng::log("%s: no panel with tag %d", layoutName.c_str(), BLOCK_PANEL_TAG);
    leftButton = child<eng::ui::Button>(footer, Constants::GameScene::LEFT, layoutName);
    rightButton = child<eng::ui::Button>(footer, Constants::GameScene::RIGHT, layoutName);
    backButton = child<eng::ui::Button>(footer, Constants::GameScene::BACK, layoutName);
    sea1 = child<eng::ui::Widget>(root, SEA1, layoutName);
    sea2 = child<eng::ui::Widget>(root, SEA2, layoutName);
    return footer != nullptr && header != nullptr && layer != nullptr && blockPanel != nullptr &&
           leftButton != nullptr && rightButton != nullptr && backButton != nullptr && sea1 != nullptr &&
           sea2 != nullptr;
}

void GameScene::setupDefaultRoom()
{
    ObjectLayer* room = getFirstRoom();
    if (room == nullptr) {
        eng::log("GameScene: the main room cannot be built, so the game screen cannot start");
        return;
    }
    addObjectLayer(room);
}

ObjectLayer* GameScene::getFirstRoom() const
{
    return HomeLayer::create();
}

void GameScene::setupButtons()
{
    const auto playSwitch = [] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, SWITCH_GAIN);
    };
    setWidgetEvent(backButton, [this, playSwitch] {
        removeObjectLayer();
        playSwitch();
    });
    setWidgetEvent(leftButton, [this, playSwitch] {
        if (ObjectLayer* top = getTopLayer())
            top->switchThePoint(ObjectLayer::Direction::LEFT);
        playSwitch();
    });
    setWidgetEvent(rightButton, [this, playSwitch] {
        if (ObjectLayer* top = getTopLayer())
            top->switchThePoint(ObjectLayer::Direction::RIGHT);
        playSwitch();
    });
}

void GameScene::setTouchEvent()
{
    Interface* relay = Interface::create();
    if (relay == nullptr)
        return;
    relay->setScene(this);
    relay->setGlobalZOrder(RELAY_GLOBAL_Z);
    addChild(relay);
}

void GameScene::startAfterEntry()
{
    setVisibleBars();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    if (!isComplete(ProgressManager::TUTORIAL_DONE)) {
        // Holds off touches for the first 2 s of the tutorial.
        GameManager::getInstance()->createTouchBlockLayer(TUTORIAL_BLOCK_SECONDS);
        if (TutorialLayer* tutorial = TutorialLayer::create())
            addChild(tutorial);
    } else {
        // The memo swipe is switched on here only when the tutorial is already done as the screen
        // starts.
        MemoManager::getInstance()->enabled = true;
    }
    // Comes last because endHunt fades the music out: called earlier, the game music would start
    // over the ending.
    finishInterruptedBonusHunt();
}

void GameScene::setupFishes(eng::Node* root)
{
    // The fish are the layout's nodes named "1" to "11"; one that is missing is left out and the
    // others still swim.
    for (int i = 1; i <= FISH_COUNT; ++i) {
        auto* fish = Vantor::LayoutLookup::child<eng::ui::ImageView>(root, std::to_string(i), Constants::GameScene::NAME);
        if (fish == nullptr)
            continue;
        fishes.pushBack(fish);
        setupFish(fish);
    }
}

void GameScene::finishInterruptedBonusHunt()
{
    // The clear screen empties the hunt as it is built, so a full count here means that step was
    // not reached or not saved. Without the counter there is nothing to call endHunt on.
    if (bonusListLayer == nullptr || !isComplete(ProgressManager::GAME_CLEAR) ||
        BonusListLayer::getGingerCount() != bonusListLayer->getMaxGingerCount())
        return;
    eng::logInfo("GameScene: every bonus piece was already found when the game screen started; the hunt ends now");
    bonusListLayer->endHunt();
}

ObjectLayer* GameScene::getTopLayer() const
{
    return objectLayers.empty() ? nullptr : objectLayers.back();
}
