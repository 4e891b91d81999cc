#include "Manager/DataManager.h"

#include "engine/platform/KeyValueStore.h"

namespace {

// The first launch's volume, and what a volume that was never stored reads as.
constexpr int DEFAULT_VOLUME = 100;

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::getInstance();
}

} // namespace

DataManager* DataManager::_dataManager = nullptr;

DataManager* DataManager::getInstance()
{
    if (_dataManager == nullptr)
        _dataManager = create();
    return _dataManager;
}

void DataManager::destroyInstance()
{
    if (_dataManager != nullptr)
        _dataManager->release();
    _dataManager = nullptr;
}

DataManager* DataManager::create()
{
    auto* manager = new DataManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool DataManager::init()
{
    if (!Node::init())
        return false;
    initialSetting();
    return true;
}

void DataManager::initialSetting()
{
    if (isInitialSetting())
        return;
    // One write: a launch killed here leaves all three keys or none.
    store().setValuesForKeys({{INITIAL_SETTING, true}, {SE, DEFAULT_VOLUME}, {BGM, DEFAULT_VOLUME}});
}

bool DataManager::isInitialSetting() const
{
    return store().getBoolForKey(INITIAL_SETTING);
}

void DataManager::saveBgmVolume(int volume)
{
    store().setIntegerForKey(BGM, volume);
}

void DataManager::saveSeVolume(int volume)
{
    store().setIntegerForKey(SE, volume);
}

int DataManager::getBgmVolume() const
{
    return store().getIntegerForKey(BGM, DEFAULT_VOLUME);
}

int DataManager::getSeVolume() const
{
    return store().getIntegerForKey(SE, DEFAULT_VOLUME);
}

void DataManager::saveTouchCount(int count)
{
    store().setIntegerForKey(TOUCH_COUNT, count);
}

void DataManager::saveTime(int seconds)
{
    store().setIntegerForKey(TIME, seconds);
}

void DataManager::saveHintCount(int count)
{
    store().setIntegerForKey(HINT, count);
}

int DataManager::getTouchCount() const
{
    return store().getIntegerForKey(TOUCH_COUNT);
}

int DataManager::getTime() const
{
    return store().getIntegerForKey(TIME);
}

int DataManager::getHintCount() const
{
    return store().getIntegerForKey(HINT);
}

void DataManager::saveLineAt()
{
    store().setBoolForKey(LINE, true);
}

bool DataManager::isShowLineAt() const
{
    return store().getBoolForKey(LINE);
}
