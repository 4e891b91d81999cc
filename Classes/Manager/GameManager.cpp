/*
 * Blocks input by laying transparent layers over the current screen layer and taking them away
 * again. The interaction block is a single shared layer held in blockLayer; begin and end both
 * first drop one whose screen has gone, so a stale pointer cannot pass for an active block. Timed
 * ends run as actions on the screen layer and vanish with it. The remaining methods pass requests
 * on to the game scene.
 */
#include "Manager/GameManager.h"

#include "Common/BaseLayer.h"
#include "Common/Scene.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"

namespace {

// A block covers the 640 x 1136 canvas with room to spare and sits ahead of every widget.
constexpr float BLOCK_SIZE = 2000.0f;
// The block spans -500 to 1500 across, which leaves a margin on both sides of a canvas 640 wide.
constexpr float BLOCK_X = -500.0f;
constexpr float BLOCK_GLOBAL_Z = 1000.0f;
constexpr int BLOCK_LOCAL_Z = 1000;

} // namespace

bool GameManager::isTouch = false;
GameManager* GameManager::game = nullptr;

GameManager* GameManager::getInstance()
{
    if (game == nullptr)
        game = create();
    return game;
}

void GameManager::destroyInstance()
{
    if (game != nullptr)
        game->release();
    game = nullptr;
}

GameManager* GameManager::create()
{
    auto* manager = new GameManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

GameManager::~GameManager()
{
    if (blockLayer != nullptr)
        blockLayer->release();
}

void GameManager::beginIgnoringInteractionEvents()
{
    forgetDepartedBlockLayer();
    if (blockLayer != nullptr)
        return;
    blockLayer = addBlockLayer("beginIgnoringInteractionEvents", 100, 0, 0);
    if (blockLayer != nullptr)
        blockLayer->retain();
}

// The end is scheduled even when a block already existed. With 2.5 s begun at 0 and 1 s begun at
// 2, the block lifts at 2.5 and the end at 3 finds nothing to do. Such an end also lifts a block
// that was begun without a time.
void GameManager::beginIgnoringInteractionEvents(float seconds)
{
    beginIgnoringInteractionEvents();
    Vantor::Scene* layer = SceneManager::getInstance()->getCurrentLayer();
    if (layer == nullptr)
        return;
    // The callback asks for the instance anew, so it holds no pointer to a manager that may have
    // been destroyed in the meantime.
    layer->runAction(eng::Sequence::create(
        eng::DelayTime::create(seconds), eng::CallFunc::create([] { getInstance()->endIgnoringInteractionEvents(); })));
}

void GameManager::endIgnoringInteractionEvents()
{
    forgetDepartedBlockLayer();
    if (blockLayer == nullptr)
        return;
    blockLayer->removeFromParent();
    blockLayer->release();
    blockLayer = nullptr;
}

void GameManager::createTouchBlockLayer(float seconds)
{
    BaseLayer* block = addBlockLayer("createTouchBlockLayer", 0, 0, 100);
    if (block == nullptr)
        return;
    // The screen layer cannot be null here, since addBlockLayer() has just put the block on it.
    SceneManager::getInstance()->getCurrentLayer()->runAction(eng::Sequence::create(
        eng::DelayTime::create(seconds), eng::CallFunc::create([block] { block->removeFromParent(); })));
}

void GameManager::setGameSceneTouchEnabled(bool enabled)
{
    if (GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>())
        scene->setTouchBlockEnabled(enabled);
}

void GameManager::setupFish(eng::Rect area, float seconds, float scale)
{
    GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
    if (scene == nullptr) {
        eng::log("GameManager::setupFish: the current screen is not the game scene; no fish to lay");
        return;
    }
    // With a scale of 0.5 and a fish length of 128, a height of 400 becomes 336. The rectangle is
    // a copy, so the caller's own stays as it was.
    area.size.height -= scale * GameScene::FISH_LENGTH;
    scene->setupFish(scale, area, seconds);
}

BaseLayer* GameManager::addBlockLayer(const char* caller, uint8_t red, uint8_t green, uint8_t blue)
{
    Vantor::Scene* layer = SceneManager::getInstance()->getCurrentLayer();
    if (layer == nullptr) {
        eng::log("GameManager::%s: no screen layer to block", caller);
        return nullptr;
    }
    BaseLayer* block = BaseLayer::create(eng::Color4B{red, green, blue, 0});
    if (block == nullptr)
        return nullptr;
    block->setContentSize(eng::Size{BLOCK_SIZE, BLOCK_SIZE});
    block->setPositionX(BLOCK_X);
    block->setGlobalZOrder(BLOCK_GLOBAL_Z);
    layer->addChild(block, BLOCK_LOCAL_Z);
    return block;
}

// The block counts as gone when it has no parent or when its parent is no longer the current
// screen layer. Only the manager's own reference is given up; the block is not taken off a former
// layer.
void GameManager::forgetDepartedBlockLayer()
{
    if (blockLayer == nullptr)
        return;
    const eng::Node* holder = blockLayer->getParent();
    if (holder != nullptr && holder == SceneManager::getInstance()->getCurrentLayer())
        return;
    eng::logInfo("GameManager: the interaction block left with its screen layer; it is forgotten");
    blockLayer->release();
    blockLayer = nullptr;
}
