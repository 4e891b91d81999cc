/*
 * Checks when a particle system stops emitting and when it takes itself out of the scene. The
 * fixture runs a scene through the Director, and advance() moves time forward for the nodes in it.
 * Times are picked just before and just after a duration of one second, so that each check shows
 * on which side of the limit a system changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        // The fixture holds scene as a plain pointer without retaining it, and relies on the
        // Director to keep the running scene.
        Director::getInstance().runWithScene(scene);
    }

    // The duration and the removal flag are set before the system joins the scene, so both are in
    // force when its time starts to count. The name is what attached() looks for.
    ParticleSystem* addSystem(float durationSeconds, bool autoRemove)
    {
        ParticleSystem* system = ParticleSystem::create("spark.plist");
        system->setName("particle");
        system->setDuration(durationSeconds);
        system->setAutoRemoveOnFinish(autoRemove);
        scene->addChild(system, 100);
        return system;
    }
    // Asks the scene rather than the system, so it gives an answer even after the system has
    // removed itself.
    bool attached() const { return scene->getChildByName("particle") != nullptr; }

    Scene* scene = nullptr;
};

// The first reset follows a stop, the second hits a system that is already active; both count.
// Creating and stopping a system leave the count alone.
TEST_F(ParticleSystemTest, RestartReactivatesAndCountsEachRestart)
{
    ParticleSystem* system = ParticleSystem::create("star.plist");
    EXPECT_EQ(system->getFileName(), "star.plist");
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getRestartCount(), 0u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    system->resetSystem();
    EXPECT_EQ(system->getRestartCount(), 2u);
    EXPECT_EQ(ParticleSystem::create()->getFileName(), "");
}

constexpr float INFINITE = ParticleSystem::DURATION_INFINITY;

// One row describes a system and what is expected of it at two moments, 0.95 s and 1.05 s, on
// either side of the finite duration of 1 s.
struct FinishCase {
    const char* name;
    float durationSeconds;
    bool autoRemove;
    bool stoppedAtStart;
    bool activeBefore;  // at 0.95 s
    bool attachedBefore;
    bool activeAfter;  // at 1.05 s
    bool attachedAfter;
};

class ParticleFinish : public ParticleSystemTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(ParticleFinish, StopsEmittingAtItsDurationAndAutoRemovesOnlyWhenItRunsOut)
{
    const FinishCase& c = GetParam();
    ParticleSystem* system = addSystem(c.durationSeconds, c.autoRemove);
    system->retain();  // observe it after its removal
    if (c.stoppedAtStart)
        system->stopSystem();
    advance(0.95);
    EXPECT_EQ(system->isActive(), c.activeBefore);
    EXPECT_EQ(attached(), c.attachedBefore);
    // Brings the total to 1.05 s, past the finite duration.
    advance(0.1);
    EXPECT_EQ(system->isActive(), c.activeAfter);
    EXPECT_EQ(attached(), c.attachedAfter);
    system->release();
}

// Auto-removal follows only from the duration running out: a system stopped by hand stays attached
// even with the flag set, also once its second has passed. The row names become test names, so
// they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleFinish,
    ::testing::Values(
        FinishCase{"InfiniteNeverFinishes", INFINITE, true, false, true, true, true, true},
        FinishCase{"FiniteStopsAndStays", 1.0f, false, false, true, true, false, true},
        FinishCase{"FiniteStopsAndRemovesItself", 1.0f, true, false, true, true, false, false},
        FinishCase{"EndlessStoppedWithAutoRemoveStays", INFINITE, true, true, false, true, false, true},
        FinishCase{"FiniteStoppedEarlyWithAutoRemoveStays", 1.0f, true, true, false, true, false, true},
        FinishCase{"StoppedWithoutAutoRemoveStays", INFINITE, false, true, false, true, false, true}),
    [](const ::testing::TestParamInfo<FinishCase>& param) { return std::string(param.param.name); });

TEST_F(ParticleSystemTest, RestartCountsTheDurationAnew)
{
    ParticleSystem* system = addSystem(1.0f, false);
    advance(0.5);
    system->resetSystem();
    advance(0.8);  // 1.3 s in all, 0.8 s since the restart
    EXPECT_TRUE(system->isActive());
    // Now 1.05 s have passed since the restart, which ends the second run.
    advance(0.25);
    EXPECT_FALSE(system->isActive());
    // A system that has run out can be started again and gets its full duration, so it is still
    // active 0.5 s later.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    advance(0.5);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, DurationCountsOnlyWhileTheSystemRuns)
{
    Node* holder = Node::create();
    ParticleSystem* system = ParticleSystem::create("smoke.plist");
    system->setDuration(1.0f);
    holder->addChild(system);
    // The holder is outside any scene at first, so this reference is what keeps it and the system
    // below it alive while time passes.
    holder->retain();
    // Twice the duration passes, but none of it counts, since the system is not in a running tree.
    advance(2.0);
    EXPECT_TRUE(system->isActive());
    scene->addChild(holder);
    advance(0.95);
    EXPECT_TRUE(system->isActive());
    // Taken out without cleanup, the system keeps the 0.95 s it has used. The second spent outside
    // adds nothing, and 0.1 s after its return it reaches 1.05 s and stops. Had the count begun
    // again on entering, it would still be active.
    holder->removeFromParentAndCleanup(false);
    advance(1.0);
    EXPECT_TRUE(system->isActive());
    scene->addChild(holder);
    advance(0.1);
    EXPECT_FALSE(system->isActive());
    holder->release();
}

} // namespace
} // namespace eng
