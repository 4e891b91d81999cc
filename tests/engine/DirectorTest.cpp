/*
 * Checks the director's main loop: running, replacing and fading between scenes, stopping and
 * starting, whole-frame time, reset and the physics step. A probe scene counts its updates, adds
 * up their time and sets a flag when it is destroyed, so the tests can tell to the frame when a
 * scene runs and when it ends. Scenes are swapped at the end of a frame, which is why most counts
 * begin one frame after the request.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

// A scene that counts its updates and its destruction.
class ProbeScene : public Scene {
public:
    static ProbeScene* create(bool* destroyed)
    {
        auto* scene = new ProbeScene();
        // Set before the scene is initialised, because the destructor writes through it unchecked.
        scene->destroyed_ = destroyed;
        return autoreleaseIfInitialised(scene, scene->initWithPhysics());
    }
    ~ProbeScene() override { *destroyed_ = true; }
    void update(float dt) override
    {
        ++updates;
        // Summed up, so that a test can tell whether the right amount of time arrived and not just
        // the right number of calls.
        seconds += dt;
    }

    int updates = 0;
    double seconds = 0.0;

private:
    bool* destroyed_ = nullptr;
};

class DirectorTest : public test::EngineTest {
protected:
    Director& director = Director::getInstance();
    // Members, not locals: a scene still running at the end of a test is destroyed in TearDown.
    bool destroyed = false;
    bool firstDestroyed = false, secondDestroyed = false;
    bool outgoingDestroyed = false, incomingDestroyed = false;
};

TEST_F(DirectorTest, FirstSceneRunsAtOnceAndUpdatesEveryFrame)
{
    ProbeScene* scene = ProbeScene::create(&destroyed);
    director.runWithScene(scene);
    EXPECT_TRUE(scene->isRunning());
    scene->scheduleUpdate();
    // Scheduling twice must not update twice: 3 frames give 3 updates, not 6.
    scene->scheduleUpdate();  // one entry
    frames(3);
    EXPECT_EQ(scene->updates, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(scene->seconds), 3 * Director::DEFAULT_ANIMATION_INTERVAL);
    EXPECT_FALSE(destroyed);
}

TEST_F(DirectorTest, ReplacementWithoutFadeSwapsAtTheEndOfTheNextFrame)
{
    director.runWithScene(ProbeScene::create(&firstDestroyed));
    ProbeScene* second = ProbeScene::create(&secondDestroyed);
    director.replaceScene(second);
    // The request alone changes nothing; the new scene enters at the end of the frame that
    // follows.
    EXPECT_FALSE(second->isRunning());
    frames(1);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(director.getRunningScene(), second);
}

// The first frame updates the outgoing scene and starts the fade at its end. The 2 s then take 120
// frames, through which both scenes run. The incoming one was not yet running in that first frame,
// so it ends with 120 updates.
TEST_F(DirectorTest, FadeKeepsTheOutgoingSceneRunningUntilItEndsThenDestroysIt)
{
    ProbeScene* outgoing = ProbeScene::create(&outgoingDestroyed);
    director.runWithScene(outgoing);
    outgoing->scheduleUpdate();
    ProbeScene* incoming = ProbeScene::create(&incomingDestroyed);
    incoming->scheduleUpdate();
    director.replaceSceneWithFade(incoming, 2.0f, Color3B::WHITE);
    frames(1);  // the fade starts at the end of this frame
    ASSERT_TRUE(director.isInTransition());
    EXPECT_TRUE(incoming->isRunning());
    EXPECT_EQ(director.getRunningScene(), incoming);

    advance(1.0);
    // After 60 of 120 frames the cover is at or near its fullest, 255.
    EXPECT_GT(director.getTransitionCoverOpacity(), 250);
    advance(0.95);
    EXPECT_FALSE(outgoingDestroyed);
    EXPECT_TRUE(outgoing->isRunning());
    const int outgoingUpdates = outgoing->updates;
    // One frame before the fade, then 60 for 1.0 s and 57 for 0.95 s; 3 frames of the fade remain.
    EXPECT_EQ(outgoingUpdates, 1 + 117);
    advance(0.05);
    // From here on the outgoing pointer must not be used, as its scene is gone.
    EXPECT_TRUE(outgoingDestroyed);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(director.getTransitionCoverOpacity(), 0);
    EXPECT_EQ(incoming->updates, 120);
    EXPECT_FALSE(incomingDestroyed);
}

// The player sees the outgoing scene whitening until the cover is complete, then the incoming one.
TEST_F(DirectorTest, FadeShowsTheOutgoingSceneUntilHalfwayThenTheIncomingOne)
{
    ProbeScene* outgoing = ProbeScene::create(&outgoingDestroyed);
    director.runWithScene(outgoing);
    EXPECT_EQ(director.getShownScene(), outgoing);
    ProbeScene* incoming = ProbeScene::create(&incomingDestroyed);
    director.replaceSceneWithFade(incoming, 2.0f, Color3B::WHITE);
    frames(1);
    ASSERT_TRUE(director.isInTransition());
    EXPECT_EQ(director.getShownScene(), outgoing) << "cover " << int{director.getTransitionCoverOpacity()};

    // One frame short of the middle of the 120-frame fade, so the cover is not yet complete and
    // must not hide a change of scene.
    advance(59.0 / 60.0);
    EXPECT_EQ(director.getShownScene(), outgoing);
    EXPECT_LT(director.getTransitionCoverOpacity(), 255);
    // Frame 60 completes the cover, and only behind it may the shown scene change.
    advance(1.0 / 60.0);
    EXPECT_EQ(director.getShownScene(), incoming) << "cover " << int{director.getTransitionCoverOpacity()};
    advance(1.0);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(director.getShownScene(), incoming);
}

TEST_F(DirectorTest, StoppedLoopRunsNothingAndAccumulatesNoTime)
{
    ProbeScene* scene = ProbeScene::create(&destroyed);
    director.runWithScene(scene);
    scene->scheduleUpdate();
    director.stopAnimation();
    // These 5 s must be dropped, not saved up: the first frame after the restart brings one
    // interval of time.
    advance(5.0);
    EXPECT_EQ(scene->updates, 0);
    EXPECT_EQ(director.getTotalTime(), 0.0);
    director.startAnimation();
    frames(1);
    EXPECT_FLOAT_EQ(static_cast<float>(scene->seconds), Director::DEFAULT_ANIMATION_INTERVAL);
}

TEST_F(DirectorTest, AdvanceRunsWholeFramesOfTheInterval)
{
    director.advance(1.0);
    EXPECT_EQ(director.getFrameIndex(), 60u);
    // 0.35 s are 21 frames at 60 a second, which takes the index from 60 to 81; rounding must not
    // lose one.
    director.advance(0.35);
    EXPECT_EQ(director.getFrameIndex(), 81u);
}

TEST_F(DirectorTest, UnscheduledNodeGetsNoFurtherUpdate)
{
    ProbeScene* scene = ProbeScene::create(&destroyed);
    director.runWithScene(scene);
    scene->scheduleUpdate();
    frames(2);
    // The scene goes on running; just its updates end, so the count stays at 2 through the next
    // two frames.
    scene->unscheduleUpdate();
    frames(2);
    EXPECT_EQ(scene->updates, 2);
    EXPECT_FALSE(scene->isUpdateScheduled());
}

// First moves the window, context attributes, interval, fade colour and loop away from their
// defaults, then expects one reset to bring each back and to destroy the running scene.
TEST_F(DirectorTest, ResetRestoresTheWindowTheLoopAndTheLastFade)
{
    GLView* view = GLView::createWithRect("Kelvanor", Rect{0, 0, 320, 480});
    view->setDesignResolutionSize(320, 480, ResolutionPolicy::SHOW_ALL);
    director.setOpenGLView(view);
    GLView::setGLContextAttrs(GLContextAttrs{5, 6, 5, 0, 16, 0});
    director.setAnimationInterval(1.0f / 30.0f);
    director.runWithScene(ProbeScene::create(&outgoingDestroyed));
    director.replaceSceneWithFade(ProbeScene::create(&incomingDestroyed), 0.5f, Color3B::BLACK);
    // Twice the length of the fade, so the replacement is over and its scene is the one running
    // when reset comes.
    advance(1.0);
    // Without these two checks the test could pass with nothing changed and so nothing to restore.
    ASSERT_EQ(director.getTransitionColor(), Color3B::BLACK);
    ASSERT_EQ(director.getWinSize(), (Size{320, 480}));
    // Stopped last, because a stopped loop would not have run the fade above.
    director.stopAnimation();

    director.reset();
    EXPECT_TRUE(incomingDestroyed);
    EXPECT_EQ(director.getOpenGLView(), nullptr);
    EXPECT_EQ(director.getWinSize(), (Size{Director::DESIGN_WIDTH, Director::DESIGN_HEIGHT}));
    const GLContextAttrs attrs = GLView::getGLContextAttrs();
    const GLContextAttrs defaults;
    EXPECT_EQ(attrs.redBits, defaults.redBits);
    EXPECT_EQ(attrs.depthBits, defaults.depthBits);
    EXPECT_EQ(attrs.stencilBits, defaults.stencilBits);
    EXPECT_EQ(director.getTransitionColor(), Color3B{});
    EXPECT_EQ(director.getAnimationInterval(), Director::DEFAULT_ANIMATION_INTERVAL);
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(director.getFrameIndex(), 0u);
    EXPECT_EQ(director.getTotalTime(), 0.0);
}

// Shot upwards at 860 against a gravity of 500, the body rises 860^2 / (2 * 500), about 740, above
// its start at 100. The bound of 700 leaves room for the error of stepping.
TEST_F(DirectorTest, PhysicsWorldMovesADynamicBodyUnderScaledGravity)
{
    ProbeScene* scene = ProbeScene::create(&destroyed);
    director.runWithScene(scene);
    scene->getPhysicsWorld()->setGravity(Vec2{0, -500});
    scene->getPhysicsWorld()->setSpeed(0.75f);
    Node* bullet = Node::create();
    bullet->setPosition(100, 100);
    scene->addChild(bullet);
    PhysicsBody* body = PhysicsBody::createCircle(10.0f, PhysicsMaterial{10, 0.5f, 10});
    body->setMass(50);
    bullet->setPhysicsBody(body);
    body->setVelocity(Vec2{0, 860});
    float highest = bullet->getPositionY();
    // 300 frames are 5 s. Even at a speed of 0.75, which makes 3.75 s, that is longer than the 2 *
    // 860 / 500 = 3.44 s the body needs to be back at its starting height.
    for (int i = 0; i < 300; ++i) {
        frames(1);
        // The peak lies between two frames somewhere in the loop, so the highest position is
        // tracked in each of them.
        highest = std::max(highest, bullet->getPositionY());
    }
    EXPECT_GT(highest, 100 + 700);
    EXPECT_LT(bullet->getPositionY(), 100);
    // Neither the velocity nor the gravity has a sideways part, so x must stay where it was.
    EXPECT_FLOAT_EQ(bullet->getPositionX(), 100);
}

} // namespace
} // namespace eng
