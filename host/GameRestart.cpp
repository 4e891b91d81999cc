/*
 * Destroys the game's singletons one after another and then puts back the static state that does
 * not live in an instance, so that nothing of the last game carries over.
 */
#include "host/GameRestart.h"

#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Manager/TimeManager.h"
#include "engine/platform/KeyValueStore.h"

namespace host {

void GameRestart::restart()
{
    SceneManager::destroyInstance();
    GameManager::destroyInstance();
    // A static member outlives the instance, so destroying the manager does not reset it.
    GameManager::isTouch = false;
    MemoManager::destroyInstance();
    SoundManager::destroyInstance();
    TextureManager::destroyInstance();
    // The records of these two point into the cache's tables, so they go first.
    ItemManager::destroyInstance();
    ProgressManager::destroyInstance();
    CsvManager::destroyInstance();
    DataManager::destroyInstance();
    TimeManager::destroyInstance();
    eng::KeyValueStore::destroyInstance();
    // The input lists are reset apart from the instance, which is already gone by now.
    ProgressManager::resetInputLists();
}

} // namespace host
