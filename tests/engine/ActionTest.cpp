/*
 * Runs actions on nodes frame by frame, at 60 frames a second, and compares the node's position,
 * scale, rotation or opacity with values worked out by hand. Two tables of cases cover plain and
 * eased property actions, and a third covers creations that must be refused. The other tests check
 * when an action may step: not outside the running scene, not in the frame that started it and not
 * after it was stopped. The order of frames, advance and the checks matters throughout, since a
 * property changes only as frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/SceneTest.h"

namespace eng {
namespace {

using ActionTest = test::SceneTest;

// Readers of the properties that actions change.
float positionX(const Node* node) { return node->getPositionX(); }
float scaleOf(const Node* node) { return node->getScale(); }
float rotationOf(const Node* node) { return node->getRotation(); }
// Returned as a float, so that opacities fit the same function pointer as positions, scales and
// angles.
float opacityOf(const Node* node) { return node->getOpacity(); }

// One property action from a starting state: its value half way through and at its end.
struct PropertyCase {
    const char* label;
    float seconds;
    std::function<void(Node*)> setStart;
    // A factory, so that the action is made just before it is run and not while the table is
    // built, with the frames of earlier cases still to come.
    std::function<Action*()> make;
    float (*read)(const Node*);
    float halfWay;
    // Compared without a tolerance, so the move-by case writes it as the sum of start and vector.
    float end;
};

TEST_F(ActionTest, EachPropertyActionEndsExactlyInTheFrameItsTimeIsUp)
{
    // Half way is the plain mean of start and end. From 350 to 10 degrees that is 180, while the
    // short way round would pass 360. Fading in from 100 gives 100 + 155 / 2 = 177.5, shown as
    // 177.
    const std::vector<PropertyCase> cases = {
        {"move to", 1.0f, [](Node* n) { n->setPosition(0.1f, 7.0f); },
         [] { return MoveTo::create(1.0f, Vec2{0.3f, 7.0f}); }, positionX, 0.2f, 0.3f},
        {"move by ends on start + vector", 1.0f, [](Node* n) { n->setPosition(0.1f, 5.0f); },
         [] { return MoveBy::create(1.0f, Vec2{0.2f, -5.0f}); }, positionX, 0.2f, 0.1f + 0.2f},
        {"scale to", 1.0f, [](Node* n) { n->setScale(1.13f); }, [] { return ScaleTo::create(1.0f, 1.21f); },
         scaleOf, 1.17f, 1.21f},
        {"rotate to 1000 spins the whole way", 2.9f, [](Node* n) { n->setRotation(0.0f); },
         [] { return RotateTo::create(2.9f, 1000.0f); }, rotationOf, 500.0f, 1000.0f},
        {"rotate to never takes the short way round", 1.0f, [](Node* n) { n->setRotation(350.0f); },
         [] { return RotateTo::create(1.0f, 10.0f); }, rotationOf, 180.0f, 10.0f},
        // Opacities in between are truncated: 127.5 shows as 127.
        {"fade to 0 from 255", 1.0f, [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1.0f, 0); },
         opacityOf, 127.0f, 0.0f},
        {"fade to 204 from 0", 1.0f, [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(1.0f, 204); },
         opacityOf, 102.0f, 204.0f},
        {"fade in from the opacity at the start", 1.0f, [](Node* n) { n->setOpacity(100); },
         [] { return FadeIn::create(1.0f); }, opacityOf, 177.0f, 255.0f},
        {"fade out", 0.5f, [](Node* n) { n->setOpacity(255); }, [] { return FadeOut::create(0.5f); }, opacityOf,
         127.0f, 0.0f},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.label);
        Node* node = addNode();
        c.setStart(node);
        node->runAction(c.make());
        // Rounded, because a float product can fall just short of the whole number: 2.9 s must
        // give 174 frames. The total has to be even, as the steps below add up to it only then: 87
        // + 86 + 1 = 174.
        const int total = static_cast<int>(std::lround(c.seconds * 60.0f));
        frames(total / 2);
        EXPECT_NEAR(c.read(node), c.halfWay, 1e-4);
        frames(total / 2 - 1);
        // A case needs a last frame that visibly changes the value. Truncated opacities do so
        // here: 255 fading to 0 in 60 frames stands at 4 after frame 59, as 255 / 60 = 4.25.
        EXPECT_NE(c.read(node), c.end) << "ended a frame early";
        frames(1);
        EXPECT_EQ(c.read(node), c.end);
        // The finished action is gone in the frame that ended it, with no further frame needed to
        // clear it away.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// The value of a property at chosen frames since the action started.
struct Checkpoint {
    // Counted from the start of the action, not from the checkpoint before; a timeline lists its
    // frames in rising order.
    int frame;
    float value;
};

// Like PropertyCase, but with a timeline of its own, since a curve needs more points than the
// middle and the end to tell it from a straight line.
struct EaseCase {
    const char* label;
    std::function<void(Node*)> setStart;
    std::function<Action*()> make;
    float (*read)(const Node*);
    std::vector<Checkpoint> timeline;  // the last one is the end, checked exactly
};

TEST_F(ActionTest, EasesFollowTheirCurvesAndEndExactly)
{
    // In the last case frame 96 of 300 is t = 0.32, eased to 0.5 * 0.64^2 = 0.2048, which is 1.024
    // s into the sequence; 0.024 s of the 4 s fade gives 1.53, shown as 1. Frame 93 eases to 0.961
    // s, still inside the delay. Frame 180 eases to 0.68, or 3.4 s, and 2.4 / 4 of 255 is 153.
    const std::vector<EaseCase> cases = {
        // 0.5 (2t)^2 below half time, 1 - 0.5 (2 - 2t)^2 above it.
        {"ease in-out rate 2 move", [](Node* n) { n->setPosition(0.0f, 0.0f); },
         [] { return EaseInOut::create(MoveTo::create(1.0f, Vec2{100.0f, 0.0f}), 2.0f); }, positionX,
         {{15, 12.5f}, {30, 50.0f}, {45, 87.5f}, {60, 100.0f}}},
        // The fish waits 1.5 s, then swims off on t^3; it is gone 3 s after the start.
        {"delay, then ease-in rate 3 around the move only", [](Node* n) { n->setPosition(1000.0f, 0.0f); },
         [] {
             // Frame 135 is 0.75 s into the 1.5 s move, so the eased part is 0.5^3 = 0.125 and x
             // is 1000 - 87.5 = 912.5. An ease around the whole sequence would bend the delay too.
             return Sequence::create(DelayTime::create(1.5f),
                                     EaseIn::create(MoveBy::create(1.5f, Vec2{-700.0f, 0.0f}), 3.0f));
         },
         positionX, {{45, 1000.0f}, {90, 1000.0f}, {135, 1000.0f - 700.0f * 0.125f}, {180, 300.0f}}},
        {"eased fade-in ends on 255", [](Node* n) { n->setOpacity(0); },
         [] { return EaseInOut::create(FadeIn::create(0.3f), 2.0f); }, opacityOf, {{9, 127.0f}, {18, 255.0f}}},
        {"eased fade-out ends on 0", [](Node* n) { n->setOpacity(255); },
         [] { return EaseInOut::create(FadeOut::create(2.0f), 2.0f); }, opacityOf, {{60, 127.0f}, {120, 0.0f}}},
        // Eased as a whole: the fade starts once the eased time passes 1 s of 5, about 1.58 s in.
        {"ease in-out around delay 1 s and fade-in 4 s", [](Node* n) { n->setOpacity(0); },
         [] { return EaseInOut::create(Sequence::create(DelayTime::create(1.0f), FadeIn::create(4.0f)), 2.0f); },
         opacityOf, {{60, 0.0f}, {93, 0.0f}, {96, 1.0f}, {180, 153.0f}, {300, 255.0f}}},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        Node* node = addNode();
        c.setStart(node);
        node->runAction(c.make());
        int now = 0;
        for (const Checkpoint& checkpoint : c.timeline) {
            // Runs just the frames missing since the last checkpoint: for 15, 30, 45 and 60 that
            // is 15 each time.
            frames(checkpoint.frame - now);
            now = checkpoint.frame;
            EXPECT_NEAR(c.read(node), checkpoint.value, 1e-3) << "at frame " << now;
        }
        // No frame has run since the last checkpoint, so this reads the same value again, now
        // without the tolerance.
        EXPECT_EQ(c.read(node), c.timeline.back().value);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// The action counts as running from runAction on, but its time stands still until the node is in
// the running scene.
TEST_F(ActionTest, ActionOnANodeOutsideTheRunningSceneStartsWhenItEnters)
{
    Node* node = Node::create();
    node->retain();  // as a view stack holds a view before it is shown
    node->runAction(MoveBy::create(1.0f, Vec2{100.0f, 0.0f}));
    advance(0.5);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // The scene takes its hold of the node before the test gives up its own; the other way round
    // the node could be destroyed in between.
    scene()->addChild(node);
    node->release();
    advance(0.5);
    // Half of the way after half a second in the scene: the half second spent outside was not
    // counted. Had it been, the node would be at 100 already.
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3);
    advance(0.5);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

// Takes a node out in the middle of its fade and puts it under another parent, where the fade must
// go on from 127 with its remaining half second.
TEST_F(ActionTest, ActionSurvivesAMoveToAnotherParentAndWaitsWhileOutside)
{
    Node* frame = addNode();
    frame->setOpacity(0);
    frame->runAction(FadeIn::create(1.0f));
    advance(0.5);
    ASSERT_EQ(frame->getOpacity(), 127);

    frame->retain();
    // Without cleanup, as cleanup would stop the fade for good. The retain above keeps the node
    // alive while it has no parent.
    frame->removeFromParentAndCleanup(false);
    // Longer than the rest of the fade, so an action that went on while outside would show as 255
    // in the next check.
    advance(1.0);
    EXPECT_EQ(frame->getOpacity(), 127);
    Node* dialog = addNode();
    dialog->addChild(frame);
    frame->release();
    advance(0.5);
    EXPECT_EQ(frame->getOpacity(), 255);
}

// Each move covers 60 units in 0.1 s, which is 6 frames of 10 units. The call-back starts the
// second move in frame 6, so that node still stands at 0 then, reaches 10 in frame 7 and 60 in
// frame 12.
TEST_F(ActionTest, ActionStartedDuringAFrameTakesItsFirstStepInTheNext)
{
    Node* early = addNode();
    Node* late = addNode();
    early->runAction(MoveBy::create(0.1f, Vec2{60.0f, 0.0f}));
    early->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([late] {
                                          late->runAction(MoveBy::create(0.1f, Vec2{60.0f, 0.0f}));
                                      })));
    frames(1);
    EXPECT_NEAR(early->getPositionX(), 10.0f, 1e-3);
    frames(5);
    EXPECT_EQ(early->getPositionX(), 60.0f);
    EXPECT_EQ(late->getPositionX(), 0.0f);
    frames(1);
    EXPECT_NEAR(late->getPositionX(), 10.0f, 1e-3);
    frames(5);
    EXPECT_EQ(late->getPositionX(), 60.0f);
}

// Three ways of stopping an action before it did anything: on a running node before any frame, on
// a node not yet in the scene, and from another action within a frame.
TEST_F(ActionTest, StopAllActionsRemovesActionsNotYetBegun)
{
    Node* running = addNode();
    running->runAction(Sequence::create(DelayTime::create(0.0f), record(1)));
    running->runAction(FadeOut::create(1.0f));
    Node* waiting = Node::create();
    waiting->runAction(Sequence::create(DelayTime::create(0.1f), record(2)));
    // Its first action stops the second, which is due in the same frame but not yet stepped.
    Node* stopper = addNode();
    stopper->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([stopper] {
                                            stopper->stopAllActions();
                                        })));
    stopper->runAction(Sequence::create(DelayTime::create(0.1f), record(3)));

    // No frame runs between runAction and these two stops, so none of the stopped actions has
    // taken a step.
    running->stopAllActions();
    waiting->stopAllActions();
    EXPECT_EQ(running->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 0u);
    // Entering the running scene is what would start an action left behind, so the node is added
    // only after the stop.
    scene()->addChild(waiting);
    advance(1.0);
    EXPECT_TRUE(calls.empty());
    // The fade-out never stepped; even one frame of it would have lowered the opacity.
    EXPECT_EQ(running->getOpacity(), 255);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0u);
}

// A node's actions count for its ancestors too, until they end or stop; a sibling's do not.
TEST_F(ActionTest, ActionsRunUnderEveryAncestorOfTheirTarget)
{
    ActionManager& actions = Director::getInstance().getActionManager();
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    Node* sibling = addNode();
    // The starting point: without it, a true below could come from an action that was there
    // before.
    EXPECT_FALSE(actions.hasRunningActionsUnder(scene()));

    child->runAction(FadeOut::create(0.5f));
    EXPECT_TRUE(actions.hasRunningActionsUnder(scene()));
    EXPECT_TRUE(actions.hasRunningActionsUnder(parent));
    EXPECT_TRUE(actions.hasRunningActionsUnder(child));
    EXPECT_FALSE(actions.hasRunningActionsUnder(sibling));
    // Exactly the length of the fade, so the action must stop counting in the very frame it ends.
    advance(0.5);
    EXPECT_FALSE(actions.hasRunningActionsUnder(scene())) << "ended";

    child->runAction(FadeOut::create(0.5f));
    // Stopping takes effect at once: no frame runs before the check.
    child->stopAllActions();
    EXPECT_FALSE(actions.hasRunningActionsUnder(parent)) << "stopped";
}

// An action serves one run at a time. The second runAction logs the refusal and leaves its node
// without an action, while the first run goes on undisturbed to its end at 60.
TEST_F(ActionTest, RunningTheSameActionTwiceIsRefused)
{
    Node* first = addNode();
    Node* second = addNode();
    Action* move = MoveBy::create(1.0f, Vec2{60.0f, 0.0f});
    first->runAction(move);
    second->runAction(move);
    EXPECT_TRUE(Log::contains("Assert failed: addAction: the action is already running"));
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    advance(1.0);
    EXPECT_EQ(first->getPositionX(), 60.0f);
    EXPECT_EQ(second->getPositionX(), 0.0f);
}

// A call of create with arguments it must refuse, and the log line that names the reason.
struct BadCreation {
    const char* label;
    std::function<Action*()> create;
    const char* logLine;
};

TEST_F(ActionTest, BadArgumentsGiveNullAndALogLine)
{
    // The part number in the sequence's line counts from zero: the null is the second of two parts
    // and is reported as part 1.
    const std::vector<BadCreation> cases = {
        {"sequence with a null part",
         [] { return Sequence::create({DelayTime::create(1.0f), nullptr}); },
         "Sequence::create: part 1 of 2 is null"},
        {"ease in-out of nothing", [] { return EaseInOut::create(nullptr, 2.0f); },
         "EaseInOut::create: inner action is null"},
        {"ease-in with rate 0", [] { return EaseIn::create(MoveBy::create(1.0f, Vec2{1.0f, 0.0f}), 0.0f); },
         "EaseIn::create: rate 0.000000 is not above 0"},
        {"repeat of nothing", [] { return RepeatForever::create(nullptr); }, "RepeatForever::create: action is null"},
        {"call-back without a function", [] { return CallFunc::create(nullptr); },
         "CallFunc::create: empty function"},
    };
    for (const BadCreation& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so that a line logged by an earlier one cannot satisfy the check.
        Log::clear();
        EXPECT_EQ(c.create(), nullptr);
        EXPECT_TRUE(Log::contains(c.logLine));
    }
}

} // namespace
} // namespace eng
