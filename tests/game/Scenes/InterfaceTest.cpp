/*
 * Sends touches through the event dispatcher to a relay node and checks which hooks of the
 * connected scene layer they reach. The layer writes each hook as text with its coordinates, while
 * a tap probe on the same layer shows whether a widget got the touch as well. setScene makes the
 * connection, and it has to come before a touch begins for that touch to be relayed.
 */
#include "Scenes/Interface.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

// A screen layer that writes the hooks it receives, the forms with a touch id marked "with id".
class JournalScene : public Vantor::Scene {
public:
    // Both forms of each hook are overridden, so a call that carries an id leaves an entry of its
    // own instead of passing unseen.
    void touch(const eng::Vec2& p) override { record("touch", p); }
    void touchMoved(const eng::Vec2& p) override { record("moved", p); }
    void touchEnded(const eng::Vec2& p) override { record("ended", p); }
    void touchCancelled(const eng::Vec2& p) override { record("cancelled", p); }
    void touch(const eng::Vec2& p, int) override { record("touch with id", p); }
    void touchMoved(const eng::Vec2& p, int) override { record("moved with id", p); }
    void touchEnded(const eng::Vec2& p, int) override { record("ended with id", p); }
    void touchCancelled(const eng::Vec2& p, int) override { record("cancelled with id", p); }

    std::vector<std::string> calls;

private:
    void record(const std::string& hook, const eng::Vec2& p)
    {
        // Coordinates are cut to whole numbers so that entries compare as plain text: a touch at
        // 10.0, 20.0 becomes "touch 10,20".
        calls.push_back(hook + " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
};

class InterfaceTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        scene = eng::createObject<JournalScene>();
        eng::Scene* holder = eng::Scene::create();
        holder->addChild(scene);
        // The relay is left without a scene here, because the tests decide when to connect it and
        // one begins a touch before doing so.
        relay = Interface::create();
        // Ahead of the widgets, as the game scene places it.
        relay->setGlobalZOrder(255.0f);
        scene->addChild(relay);
        eng::Director::getInstance().runWithScene(holder);
        taps = addTapProbe(scene);
    }
    static eng::EventDispatcher& dispatcher() { return eng::Director::getInstance().getEventDispatcher(); }

    JournalScene* scene = nullptr;
    Interface* relay = nullptr;
    std::shared_ptr<int> taps;
};

// The relay passes points only: the hooks that take a touch id hear nothing.
TEST_F(InterfaceTest, RelaysBeganMovedAndEndedWithoutSwallowing)
{
    relay->setScene(scene);
    dispatcher().touchBegan(10.0f, 20.0f);
    dispatcher().touchMoved(30.0f, 40.0f);
    dispatcher().touchEnded(50.0f, 60.0f);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"touch 10,20", "moved 30,40", "ended 50,60"}));
    EXPECT_EQ(*taps, 1) << "the widget below receives the same touch";
}

TEST_F(InterfaceTest, CancelledTouchReachesNoHook)
{
    relay->setScene(scene);
    dispatcher().touchBegan(10.0f, 20.0f);
    dispatcher().touchCancelled(10.0f, 20.0f);
    // The layer has a hook for cancelled touches, but the relay does not call it, so a layer that
    // starts something on touch gets no closing call in this case.
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"touch 10,20"}));
}

TEST_F(InterfaceTest, WithoutASceneTheTouchIsNotClaimed)
{
    dispatcher().touchBegan(10.0f, 20.0f);
    // The scene comes too late for this touch. Whether the relay follows a touch is settled when
    // it begins, so the move and the end below do not reach the layer, though the widget still
    // counts its tap.
    relay->setScene(scene);
    dispatcher().touchMoved(30.0f, 40.0f);
    dispatcher().touchEnded(30.0f, 40.0f);
    EXPECT_TRUE(scene->calls.empty());
    EXPECT_EQ(*taps, 1);
}

} // namespace
