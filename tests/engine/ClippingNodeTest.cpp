/*
 * Checks how a clipping node treats its stencil, a node that it holds and runs but does not count
 * among its children. Two probes make this visible: an action that counts its steps in the
 * fixture, and a stencil that sets a flag of the fixture when it is destroyed. The tests rely on
 * the autorelease pool being emptied as frames run: whatever is not yet in the scene must be
 * retained before the first frame.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

// An endless action that counts its steps and may do something on each.
class StepProbe : public Action {
public:
    // The caller owns the counter, which must outlive the action.
    static StepProbe* create(int* steps, std::function<void()> onStep = {})
    {
        auto* probe = new StepProbe();
        probe->steps_ = steps;
        probe->onStep_ = std::move(onStep);
        probe->autorelease();
        return probe;
    }
    void step(float) override
    {
        // Counted before the call-back, which therefore sees the number of the step it is in:
        // steps is 2 during the second.
        ++*steps_;
        // The call-back comes last because it may remove the node this action runs on, and the
        // action with it; nothing of the probe is touched afterwards.
        if (onStep_)
            onStep_();
    }
    // Never done, so the counting ends only when the action is stopped or its node goes.
    bool isDone() const override { return false; }

private:
    int* steps_ = nullptr;
    std::function<void()> onStep_;
};

// A draw node that reports its destruction.
class ProbeStencil : public DrawNode {
public:
    static ProbeStencil* create(bool* destroyed)
    {
        auto* stencil = new ProbeStencil();
        // Set before init, because the destructor writes through this pointer without a check,
        // however early it runs.
        stencil->destroyed_ = destroyed;
        return autoreleaseIfInitialised(stencil, stencil->init());
    }
    ~ProbeStencil() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class ClippingNodeTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // The engine's own set-up comes before the scene is made and run.
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }

    Scene* scene = nullptr;
    int steps = 0;
    // Kept in the fixture and not in a test, since a stencil may be destroyed after the test's
    // body has ended.
    bool stencilDestroyed = false;
};

// The stencil enters and leaves the running state with its clipping node: 3 frames in the scene
// give 3 steps, the frames outside give none, and 2 more inside make 5.
TEST_F(ClippingNodeTest, StencilActionsAdvanceOnlyWhileTheClippingNodeRuns)
{
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clipping = ClippingNode::create(stencil);
    // Held by the test because the node spends frames outside the scene, twice, where nothing else
    // would keep it.
    clipping->retain();
    stencil->runAction(StepProbe::create(&steps));
    frames(3);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(steps, 0);

    scene->addChild(clipping);
    EXPECT_TRUE(stencil->isRunning());
    frames(3);
    EXPECT_EQ(steps, 3);

    // Without cleanup the action is only held up, and goes on counting when the node returns.
    clipping->removeFromParentAndCleanup(false);
    EXPECT_FALSE(stencil->isRunning());
    frames(3);
    EXPECT_EQ(steps, 3);

    scene->addChild(clipping);
    frames(2);
    EXPECT_EQ(steps, 5);

    clipping->removeFromParent();  // with cleanup: the stencil's actions stop too
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);
    clipping->release();
}

TEST_F(ClippingNodeTest, StencilIsKeptApartFromTheContentChildren)
{
    DrawNode* stencil = DrawNode::create();
    stencil->setName("stencil");
    ClippingNode* clipping = ClippingNode::create(stencil);
    Node* content = Node::create();
    clipping->addChild(content);
    scene->addChild(clipping);
    EXPECT_EQ(clipping->getStencil(), stencil);
    ASSERT_EQ(clipping->getChildrenCount(), 1u);
    EXPECT_EQ(clipping->getChildren().at(0), content);
    EXPECT_EQ(clipping->getChildByName("stencil"), nullptr);
    // The stencil has no parent although the clipping node holds it, so a search among children or
    // up the parents does not connect the two.
    EXPECT_EQ(stencil->getParent(), nullptr);
    EXPECT_TRUE(content->isRunning());
}

TEST_F(ClippingNodeTest, ReplacingTheStencilOfARunningNodeSwapsWhichOneRuns)
{
    DrawNode* first = DrawNode::create();
    first->retain();
    ClippingNode* clipping = ClippingNode::create(first);
    scene->addChild(clipping);
    frames(1);  // the pool lets go
    // One reference is the test's and one the clipping node's. Without the frame before, the
    // pool's would be counted too.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    DrawNode* second = DrawNode::create();
    clipping->setStencil(second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1u);  // released by the clipping node
    first->release();
}

// A node that already has a parent cannot be a stencil. The clipping node is still created, just
// without one, and the log names the node refused.
TEST_F(ClippingNodeTest, StencilWithAParentIsRefused)
{
    Node* child = Node::create();
    child->setName("taken");
    scene->addChild(child);
    ClippingNode* clipping = ClippingNode::create(child);
    ASSERT_NE(clipping, nullptr);
    EXPECT_EQ(clipping->getStencil(), nullptr);
    EXPECT_TRUE(Log::contains("ClippingNode::setStencil: \"taken\" already has a parent"));
}

TEST_F(ClippingNodeTest, ActionOnTheStencilMayRemoveTheClippingNodeItself)
{
    // The iris: the stencil's own action removes the clipping node, the stencil's only holder.
    ProbeStencil* stencil = ProbeStencil::create(&stencilDestroyed);
    ClippingNode* clipping = ClippingNode::create(stencil);
    clipping->setInverted(true);
    scene->addChild(clipping);
    frames(1);  // the pool lets go of both: the scene holds the clipping node, which holds the stencil
    // The captured pointer is used in step 2 alone, while the scene still holds the node; the
    // removal ends the action, so no later step can reach it.
    stencil->runAction(StepProbe::create(&steps, [clipping, this] {
        if (steps == 2)
            clipping->removeFromParent();
    }));
    frames(1);
    EXPECT_FALSE(stencilDestroyed);
    frames(1);
    // Destroyed by the end of the frame whose step removed its holder, and not during frame 1.
    EXPECT_TRUE(stencilDestroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Two further frames show that the action went with its node: the count stays at 2.
    frames(2);
    EXPECT_EQ(steps, 2);
}

} // namespace
} // namespace eng
