#include "Manager/MemoManager.h"

#include "engine/base/Log.h"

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
    eng::log("MemoManager::show: the memo pad is not part of this build; nothing opens");
}
