#include "Manager/MemoManager.h"

#include "Common/Scene.h"
#include "Manager/SceneManager.h"
#include "Scenes/MemoLayer.h"
#include "engine/base/Log.h"

namespace {

// Above every other overlay of the screen.
constexpr int MEMO_Z = 200;

} // namespace

MemoManager* MemoManager::obj = nullptr;

MemoManager* MemoManager::getInstance()
{
    if (obj == nullptr)
        obj = create();
    return obj;
}

void MemoManager::destroyInstance()
{
    if (obj != nullptr)
        obj->release();
    obj = nullptr;
}

MemoManager* MemoManager::create()
{
    return eng::createObject<MemoManager>();
}

bool MemoManager::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    // create() hands the first reference to the frame's pool; this one keeps the manager for good.
    retain();
    return true;
}

void MemoManager::show()
{
    if (!enabled)
        return;
    Vantor::Scene* screen = SceneManager::getInstance()->getCurrentLayer();
    if (screen == nullptr) {
        eng::log("MemoManager::show: no screen layer to open the memo pad on");
        return;
    }
    if (auto* memo = screen->getChildByName<MemoLayer*>(MemoLayer::NAME)) {
        memo->show();
        return;
    }
    if (MemoLayer* memo = MemoLayer::create())
        screen->addChild(memo, MEMO_Z);
}
