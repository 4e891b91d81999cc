#include "Manager/DataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// The first launch's volume, and what a volume that was never stored reads as.
constexpr int DEFAULT_VOLUME = 100;
constexpr int MAX_VOLUME = 100;
// The most a counter of the current game reads as: beyond any game (a billion taps, or 31 years of
// play), and far enough below the int limit that counting on from it cannot overflow, nor can the play
// time's float on its way back to int.
constexpr int MAX_COUNT = 1'000'000'000;

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::getInstance();
}

// The stored value of key within low to high. A value the game never writes (a damaged or edited store)
// reads as the nearest in range, which is stored in its place so that it is logged once.
int readInRange(const char* key, int defaultValue, int low, int high)
{
    const int stored = store().getIntegerForKey(key, defaultValue);
    const int value = std::clamp(stored, low, high);
    if (value != stored) {
        eng::log("DataManager: the stored \"%s\" of %d is outside %d to %d; %d is used and stored", key, stored, low,
                 high, value);
        store().setIntegerForKey(key, value);
    }
    return value;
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
    return readInRange(BGM, DEFAULT_VOLUME, 0, MAX_VOLUME);
}

int DataManager::getSeVolume() const
{
    return readInRange(SE, DEFAULT_VOLUME, 0, MAX_VOLUME);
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
    return readInRange(TOUCH_COUNT, 0, 0, MAX_COUNT);
}

int DataManager::getTime() const
{
    return readInRange(TIME, 0, 0, MAX_COUNT);
}

int DataManager::getHintCount() const
{
    return readInRange(HINT, 0, 0, MAX_COUNT);
}

void DataManager::saveLineAt()
{
    store().setBoolForKey(LINE, true);
}

bool DataManager::isShowLineAt() const
{
    return store().getBoolForKey(LINE);
}
