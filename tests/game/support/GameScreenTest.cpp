/*
 * Runs the game screen for a test and finds nodes in its layout. runGame takes the scene from
 * SceneManager and hands it to the director; the lookups then start again from the current screen
 * at each call, so they keep no pointer that a change of scene could leave stale. On another
 * screen the layout root is null, and nodeAt turns a null start into a null result, so sceneNode
 * and tapSceneNode need no check of their own.
 */
#include "tests/game/support/GameScreenTest.h"

#include <filesystem>
#include <sstream>

#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "ObjectLayers/HomeLayer.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

// The root node of "GameScene.csb", whatever else a test adds to the screen.
constexpr char LAYOUT_ROOT[] = "GameScene";

} // namespace

// The order matters: the director lets go of the scene while the managers it saves through still
// exist, and the files are deleted after that, so nothing written on the way down survives.
// Clearing the log last drops the lines these steps wrote.
void GameScreenTest::freshInstall() const
{
    eng::Director::getInstance().reset();
    restart();
    for (const auto& entry : std::filesystem::directory_iterator(writablePath()))
        std::filesystem::remove_all(entry.path());
    eng::Log::clear();
}

GameScene* GameScreenTest::runGame(bool tutorialDone)
{
    if (tutorialDone)
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_DONE);
    eng::Scene* scene = SceneManager::getInstance()->scene(SceneManager::GAME);
    if (scene == nullptr)
        return nullptr;
    eng::Director::getInstance().runWithScene(scene);
    return game();
}

GameScene* GameScreenTest::game()
{
    return dynamic_cast<GameScene*>(screen());
}

HomeLayer* GameScreenTest::home()
{
    GameScene* scene = game();
    // The front of the list is the bottom of the view stack, so the main room is found even with
    // other views open above it.
    return scene != nullptr ? dynamic_cast<HomeLayer*>(scene->getObjectLayers().front()) : nullptr;
}

eng::Node* GameScreenTest::sceneNode(const std::string& path)
{
    return nodeAt(layoutRoot(), path);
}

eng::Node* GameScreenTest::layoutRoot()
{
    GameScene* scene = game();
    return scene != nullptr ? scene->getChildByName(LAYOUT_ROOT) : nullptr;
}

eng::Node* GameScreenTest::homeNode(const std::string& path)
{
    HomeLayer* room = home();
    return room != nullptr ? nodeAt(room->getChildren().front(), path) : nullptr;
}

eng::Node* GameScreenTest::nodeAt(const eng::Node* node, const std::string& path)
{
    std::istringstream names(path);
    std::string name;
    eng::Node* found = nullptr;
    // For "footer/back" the first pass finds "footer" and the second looks for "back" under it. A
    // miss makes node null and ends the loop with found null. An empty path yields no name, so the
    // result is null and not the starting node.
    while (node != nullptr && std::getline(names, name, '/')) {
        found = node->getChildByName(name);
        node = found;
    }
    return found;
}

void GameScreenTest::tapSceneNode(const std::string& path)
{
    if (const eng::Node* node = sceneNode(path))
        tapNode(node);
}

} // namespace game::test
