/*
 * Passes the hint request on to ProgressManager, but only while the current layer is a GameScene;
 * otherwise it returns the reason and asks for nothing.
 */
#include "host/HintCommand.h"

#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"

namespace host {

std::string HintCommand::run()
{
    if (dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentLayer()) == nullptr)
        return "the hint dialog opens over the game screen, and another screen is current";
    ProgressManager::getInstance()->provideIncentive();
    return "";
}

} // namespace host
