/*
 * Follows a screen from being built to being shown and destroyed. SceneManager builds a layer,
 * wraps it in a physics scene and records it as the current layer at once, while the Director
 * changes the running scene later, after a fade or an iris. Much of the checking concerns that
 * gap, so the tests step time in frames of 1/60 s and look just before and just after each change.
 * Cases that loop reset the Director and restart the game first, so no transition or layer carries
 * over.
 */
#include "Manager/SceneManager.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Scenes/ClearScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/TitleScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;
using SceneManagerTest = ScreenTest;

eng::Director& director()
{
    return eng::Director::getInstance();
}

SceneManager* manager()
{
    return SceneManager::getInstance();
}

// Counts the iris overlays lying directly on a layer by their node type. Deeper descendants are
// not searched, so a clipping node inside some widget does not count.
int irisCount(const eng::Node* layer)
{
    int count = 0;
    for (const eng::Node* child : layer->getChildren())
        count += dynamic_cast<const eng::ClippingNode*>(child) != nullptr ? 1 : 0;
    return count;
}

TEST_F(SceneManagerTest, SceneWrapsANewScreenLayerInAPhysicsSceneAndMakesItCurrent)
{
    eng::Scene* title = manager()->scene(SceneManager::TITLE);
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<TitleScene*>(title->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(manager()->getCurrentLayer(), layer) << "current before the scene runs";

    ASSERT_NE(title->getPhysicsWorld(), nullptr);
    const auto& listeners = title->getPhysicsWorld()->getContactListeners();
    ASSERT_EQ(listeners.size(), 1u);
    eng::PhysicsContact contact;
    // The scene comes with one contact listener already attached, and it must accept the contact.
    EXPECT_TRUE(listeners.at(0)->onContactBegin(contact));
}

TEST_F(SceneManagerTest, IncomingScreenIsCurrentWhileTheOldOneIsStillShown)
{
    runTitle();
    Vantor::Scene* old = screen();
    manager()->sceneWithFade(SceneManager::TITLE);
    // The current layer changes inside the call, before a single frame has passed.
    EXPECT_NE(screen(), old);
    // The Director needs frames to start the transition; only then is the old scene, the parent of
    // the old layer, the outgoing one.
    frames(2);
    EXPECT_EQ(director().getOutgoingScene(), old->getParent());
}

// Cases: the fade's length with and without a time given.
TEST_F(SceneManagerTest, SceneWithFadeFadesThroughWhite)
{
    struct Case {
        const char* name;
        bool timeGiven;
        float seconds;
    };
    for (const Case& c : {Case{"default", false, 2.0f}, Case{"given", true, 0.5f}}) {
        SCOPED_TRACE(c.name);
        director().reset();
        restart();
        runTitle();
        if (c.timeGiven)
            manager()->sceneWithFade(SceneManager::TITLE, c.seconds);
        else
            manager()->sceneWithFade(SceneManager::TITLE);
        frames(2);
        EXPECT_TRUE(director().isInTransition());
        EXPECT_EQ(director().getTransitionColor(), eng::Color3B::WHITE);
        // Two frames have already run, so this stops one frame short of the end. For 0.5 s that is
        // 27 more frames, 29 of 30, and the two frames that follow pass the end.
        advance(c.seconds - 3.0 / 60.0);
        EXPECT_TRUE(director().isInTransition());
        frames(2);
        EXPECT_FALSE(director().isInTransition());
    }
}

// Cases: values outside the enumeration.
TEST_F(SceneManagerTest, TypeWithoutAScreenGivesNullAndEveryCallerKeepsTheRunningScene)
{
    struct Case {
        int type;
        const char* logged;
        bool asserted;
    };
    for (const Case& c : {Case{7, "Assert failed: error::未定義のシーンです。", true},
                          Case{-1, "Assert failed: error::未定義のシーンです。", true}}) {
        SCOPED_TRACE(c.type);
        director().reset();
        restart();
        runTitle();
        // Clears messages left by starting the title, so the assertion text found below comes from
        // this call.
        eng::Log::clear();
        const auto type = static_cast<SceneManager::SceneType>(c.type);
        Vantor::Scene* layer = screen();
        eng::Scene* running = director().getRunningScene();

        EXPECT_EQ(manager()->scene(type), nullptr);
        EXPECT_TRUE(eng::Log::contains(c.logged));
        // The log also names the function that raised the assertion, which places the failure in
        // createLayer.
        EXPECT_EQ(eng::Log::contains("SceneManager.cpp function:createLayer line:"), c.asserted);
        EXPECT_EQ(screen(), layer);

        // A fade needs a scene to fade to. With none built, no transition may start, and both the
        // running scene and the current layer stay as they were.
        manager()->sceneWithFade(type);
        frames(2);
        EXPECT_FALSE(director().isInTransition());
        EXPECT_EQ(director().getRunningScene(), running);
        EXPECT_EQ(screen(), layer);
    }
}

TEST_F(SceneManagerTest, ClearTypeBuildsTheClearScreenAsTheCurrentLayer)
{
    runTitle();
    eng::Scene* clear = manager()->scene(SceneManager::CLEAR);
    ASSERT_NE(clear, nullptr);
    ASSERT_EQ(clear->getChildrenCount(), 1u);
    auto* layer = dynamic_cast<ClearScene*>(clear->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    // The type is already current here although nobody has run the scene.
    EXPECT_EQ(screen(), layer);
}

// The iris with the title on both sides: it closes over t, holds 1 s, swaps, and opens over t, and
// no touch reaches either screen meanwhile.
TEST_F(SceneManagerTest, IrisSwapsAtTPlusOneAndIsOpenAtTwoTPlusOne)
{
    for (const float t : {1.0f, 2.0f}) {
        SCOPED_TRACE(t);
        director().reset();
        restart();
        runTitle();
        advance(6.0);  // past the intro
        Vantor::Scene* leaving = screen();
        eng::Scene* leavingScene = director().getRunningScene();
        std::shared_ptr<int> oldTaps = addTapProbe(leaving);

        manager()->sceneWithClipping(SceneManager::TITLE, t);
        EXPECT_EQ(irisCount(leaving), 1);
        for (int i = 0; i < 4; ++i) {
            // Splits the closing and the hold into four parts with a tap after each, the last part
            // one frame short. For t = 1 that is four steps of 0.5 s ending just before 2 s; for t
            // = 2, four of 0.75 s ending just before 3 s.
            advance((t + 1.0) / 4.0 - (i == 3 ? 1.0 / 60.0 : 0.0));
            tapCentre();
        }
        EXPECT_EQ(*oldTaps, 0);
        EXPECT_EQ(director().getRunningScene(), leavingScene) << "not swapped one frame before t + 1";
        frames(1);
        EXPECT_NE(director().getRunningScene(), leavingScene) << "swapped at t + 1";

        Vantor::Scene* entering = screen();
        ASSERT_NE(entering, leaving);
        EXPECT_EQ(irisCount(entering), 1);
        // Beneath the iris, and above nothing else that takes a touch on the entering title.
        std::shared_ptr<int> newTaps = addTapProbe(entering, -1);
        // One tap lands halfway through the opening and one a frame before its end. With t = 2 the
        // swap comes at 3 s, so the iris is gone at 5 s.
        advance(t / 2.0);
        tapCentre();
        advance(t / 2.0 - 1.0 / 60.0);
        tapCentre();
        EXPECT_EQ(*newTaps, 0);
        EXPECT_EQ(irisCount(entering), 1) << "still opening one frame before 2t + 1";
        frames(1);
        EXPECT_EQ(irisCount(entering), 0) << "open and gone at 2t + 1";
        tapCentre();
        // The probe does receive this tap, so the zero above means the iris blocked the touches
        // and not that the probe was out of reach.
        EXPECT_EQ(*newTaps, 1);
    }
}

TEST_F(SceneManagerTest, IrisWithoutANewScreenOpensAgainOverTheScreenItClosedOn)
{
    runTitle();
    advance(6.0);
    Vantor::Scene* layer = screen();
    eng::Scene* running = director().getRunningScene();
    std::shared_ptr<int> taps = addTapProbe(layer);

    manager()->sceneWithClipping(static_cast<SceneManager::SceneType>(7), 2.0f);
    // With t = 2 the iris closes for 2 s and holds for 1 s, so the failed build happens at 3 s.
    // The 2 s that follow open it again over the same layer.
    advance(3.0);
    EXPECT_TRUE(eng::Log::contains("Assert failed: error::未定義のシーンです。"));
    EXPECT_EQ(director().getRunningScene(), running);
    EXPECT_EQ(screen(), layer);
    EXPECT_EQ(irisCount(layer), 1) << "the closed iris gave way to an opening one";
    advance(2.0);
    EXPECT_EQ(irisCount(layer), 0);
    tapCentre();
    // The screen must accept touches again, or a failed change would leave the player locked out.
    EXPECT_EQ(*taps, 1);
}

TEST_F(SceneManagerTest, CurrentLayerIsForgottenWhenItsScreenIsDestroyed)
{
    runTitle();
    ASSERT_NE(manager()->getCurrentLayer(), nullptr);
    manager()->sceneWithFade(SceneManager::GAME);
    Vantor::Scene* game = manager()->getCurrentLayer();
    // Just past the default fade of 2 s, so the title has been destroyed. Its end must not clear
    // the pointer, which by now belongs to the game screen.
    advance(2.1);
    EXPECT_EQ(manager()->getCurrentLayer(), game) << "the title went; the game screen stays current";
    director().reset();
    // Resetting the Director destroys the game screen too, and the manager must not keep a
    // dangling pointer to it.
    EXPECT_EQ(manager()->getCurrentLayer(), nullptr);
}

TEST_F(SceneManagerTest, GameScreenIsTheCurrentLayerAsSoonAsItIsBuilt)
{
    runTitle();
    eng::Scene* running = director().getRunningScene();
    eng::Scene* game = manager()->scene(SceneManager::GAME);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<GameScene*>(screen()), nullptr);
    EXPECT_EQ(screen()->getParent(), game);
    EXPECT_EQ(director().getRunningScene(), running) << "the caller runs it";
    // Building a scene does not run it. It becomes the running scene only after being handed to
    // the Director and given a frame.
    director().replaceScene(game);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), game);
}

TEST_F(SceneManagerTest, SetGravityReachesTheWorldOfTheSceneBuiltLast)
{
    runTitle();
    // The setting goes to the physics world of the last scene built, which here is also the
    // running one.
    manager()->setGravity({0.0f, -500.0f}, 0.75f);
    const eng::PhysicsWorld* world = director().getRunningScene()->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), (eng::Vec2{0.0f, -500.0f}));
    EXPECT_EQ(world->getSpeed(), 0.75f);
}

} // namespace
