#pragma once

#include <memory>

#include "tests/game/support/GameTest.h"

namespace eng {
class Node;
}
namespace Vantor {
class Scene;
}

namespace game::test {

// Fixture of the tests that need a screen: the title scene built by SceneManager and run by the
// director, and probes that count the taps reaching them.
class ScreenTest : public GameTest {
protected:
    // Builds and runs the title as the launch does. Unless the promotion is due, it is marked shown
    // first, so that it stays out of the test.
    void runTitle(bool promotionDue = false);
    // The current screen layer.
    static Vantor::Scene* screen();

    // A window-sized, touch-enabled button added to parent at localZOrder; the count goes up on every
    // tap that ends on it.
    static std::shared_ptr<int> addTapProbe(eng::Node* parent, int localZOrder = 0);
    // A tap at the centre of the canvas (press and release).
    static void tapCentre();
    static void tap(float x, float y);
    // A tap at the centre of node's content, wherever the node is.
    static void tapNode(const eng::Node* node);
};

} // namespace game::test
