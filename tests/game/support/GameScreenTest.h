#pragma once

#include <string>

#include "tests/game/support/ScreenTest.h"

class GameScene;
class HomeLayer;
namespace eng {
class Node;
}

namespace game::test {

// Fixture of the tests that run the game screen: the game scene built by SceneManager and run by the
// director, with lookups into its layout.
class GameScreenTest : public ScreenTest {
protected:
    // A first launch within one test: no scene, no manager, nothing saved, an empty log.
    void freshInstall() const;
    // Builds and runs the game screen. With tutorialDone the tutorial condition is complete first, so
    // the start call-back enables the memo swipe instead of opening the tutorial.
    GameScene* runGame(bool tutorialDone = true);
    // The running game screen; null when another screen is current.
    static GameScene* game();
    static HomeLayer* home();
    // The root of the game scene's layout; null when another screen is current.
    static eng::Node* layoutRoot();
    // The node at path ("footer/back") under the root of the game scene's layout; null on a miss.
    static eng::Node* sceneNode(const std::string& path);
    // The node at path ("front/pool") under the root of the main room's layout; null on a miss.
    static eng::Node* homeNode(const std::string& path);
    // The node at path under node, each name a direct child; null on a miss.
    static eng::Node* nodeAt(const eng::Node* node, const std::string& path);
    // Taps the centre of the node at path under the game scene's layout root.
    static void tapSceneNode(const std::string& path);
};

} // namespace game::test
