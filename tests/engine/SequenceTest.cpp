#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/ProbeNode.h"
#include "tests/support/SceneTest.h"

namespace eng {
namespace {

using SequenceTest = test::SceneTest;
using RepeatForeverTest = test::SceneTest;

// Delays, each followed by a call-back with the delay's index, and the frames the call-backs are due in.
struct TimingCase {
    const char* label;
    std::vector<float> delays;
    std::vector<unsigned long> frames;
};

TEST_F(SequenceTest, CallBacksFireInTheFrameTheirPartsAddUpTo)
{
    const std::vector<TimingCase> cases = {
        {"parts of 0.5, 0.25 and 0.25 s", {0.5f, 0.25f, 0.25f}, {30, 45, 60}},
        {"a zero delay fires on the first step", {0.0f, 0.3f}, {1, 18}},
        {"0.1 + 0.2 s reach 0.3 s in frame 18", {0.1f, 0.2f, 0.0f}, {6, 18, 18}},
        {"parts shorter than a frame all finish in it", {0.005f, 0.005f, 0.005f}, {1, 1, 1}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.label);
        calls.clear();
        const unsigned long start = Director::getInstance().getFrameIndex();
        std::vector<FiniteTimeAction*> parts;
        for (size_t i = 0; i < c.delays.size(); ++i) {
            parts.push_back(DelayTime::create(c.delays[i]));
            parts.push_back(record(static_cast<int>(i)));
        }
        addNode()->runAction(Sequence::create(parts));
        advance(1.5);
        std::vector<Call> expected;
        for (size_t i = 0; i < c.frames.size(); ++i)
            expected.push_back({static_cast<int>(i), start + c.frames[i]});
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(SequenceTest, CallBackSeesTheExactEndOfThePartBeforeIt)
{
    Node* node = addNode();
    float seenX = 0.0f;
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2{0.1f, 0.0f}), CallFunc::create([node, &seenX] {
                                         seenX = node->getPositionX();
                                     })));
    advance(0.5);
    EXPECT_EQ(seenX, 0.1f);
}

// Call-backs i = 0 .. count - 1, each after its own delay of i x spacing: the 10 ms shrink steps of a
// flight into the moon and the 35 ms steps of a rising bullet.
struct SpacingCase {
    int count;
    double spacingSeconds;
    int framesPerTenCallBacks;  // spacing in frames of 1/60 s, times 10
};

TEST_F(SequenceTest, ManyCallBacksFireInTheFramesTheyAreDueInAndInStartOrder)
{
    for (const SpacingCase& c : {SpacingCase{300, 0.01, 6}, SpacingCase{100, 0.035, 21}}) {
        SCOPED_TRACE(c.spacingSeconds);
        calls.clear();
        const unsigned long start = Director::getInstance().getFrameIndex();
        Node* node = addNode();
        for (int i = 0; i < c.count; ++i)
            node->runAction(Sequence::create(DelayTime::create(static_cast<float>(i * c.spacingSeconds)), record(i)));
        advance(c.count * c.spacingSeconds + 0.1);
        std::vector<Call> expected;
        for (int i = 0; i < c.count; ++i) {
            // The first frame whose end reaches i x spacing; a zero delay fires on the first step.
            const int due = (i * c.framesPerTenCallBacks + 9) / 10;
            expected.push_back({i, start + static_cast<unsigned long>(std::max(due, 1))});
        }
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(SequenceTest, EasedFiveSecondSequenceReachesItsOneSecondMarkAbout1_58sIn)
{
    Node* white = addNode();
    white->setOpacity(0);
    uint8_t opacityAtEnd = 0;
    white->runAction(EaseInOut::create(Sequence::create({DelayTime::create(1.0f), record(1), FadeIn::create(4.0f),
                                                         CallFunc::create([white, &opacityAtEnd, this] {
                                                             opacityAtEnd = white->getOpacity();
                                                             record(2);
                                                         })}),
                                       2.0f));
    advance(6.0);
    // 0.5 (2t)^2 = 1/5 at t = 0.3162, 1.581 s of 5; frame 95 ends at 1.583 s.
    EXPECT_EQ(framesOf(1), std::vector<unsigned long>{95});
    EXPECT_EQ(opacityAtEnd, 255);
}

TEST_F(SequenceTest, CallBackThatStopsItsNodeCanStartTheNextLap)
{
    // The same sequence run again, or a new one each lap: both fire every 0.1 s after the first.
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse ? "the same sequence again" : "a new sequence");
        calls.clear();
        const unsigned long start = Director::getInstance().getFrameIndex();
        Node* node = addNode();
        std::function<Sequence*()> lap;
        Sequence* first = nullptr;
        lap = [&, node] {
            return Sequence::create(DelayTime::create(0.1f), record(1), CallFunc::create([&, node] {
                                        node->stopAllActions();
                                        node->runAction(reuse ? first : lap());
                                    }));
        };
        first = lap();
        node->runAction(first);
        advance(1.0);
        node->stopAllActions();
        // Each lap starts in the frame after the previous one ended, and lasts six frames.
        std::vector<unsigned long> expected;
        for (unsigned long frame = 6; frame <= 60; frame += 6)
            expected.push_back(start + frame);
        EXPECT_EQ(framesOf(1), expected);
    }
}

using Probe = test::ProbeNode;

class CallFuncTest : public test::SceneTest {
protected:
    int destroyed = 0;
};

// What a call-back does to the node it runs on, and whether that node's later work in the same frame
// still runs (it does when the node stays in the scene until the frame's end).
struct CallBackDeed {
    const char* label;
    std::function<void(Node*)> deed;
    bool laterWorkInTheFrameRuns;
};

// How the sequence holding the call-back is run.
struct Wrapping {
    const char* label;
    std::function<Action*(Sequence*)> wrap;
};

TEST_F(CallFuncTest, CallBackMayRemoveItsOwnTargetOrItsSceneInAnyWrapping)
{
    const std::vector<CallBackDeed> deeds = {
        {"removes its own target", [](Node* target) { target->removeFromParent(); }, false},
        {"removes its target's parent", [](Node* target) { target->getParent()->removeFromParent(); }, false},
        {"replaces the scene", [](Node*) { Director::getInstance().replaceScene(Scene::create()); }, true},
    };
    const std::vector<Wrapping> wrappings = {
        {"plain", [](Sequence* sequence) { return sequence; }},
        {"eased", [](Sequence* sequence) { return EaseInOut::create(sequence, 2.0f); }},
        {"repeated", [](Sequence* sequence) { return RepeatForever::create(sequence); }},
    };
    for (const CallBackDeed& deed : deeds) {
        for (const Wrapping& wrapping : wrappings) {
            SCOPED_TRACE(std::string(deed.label) + ", " + wrapping.label);
            calls.clear();
            destroyed = 0;
            Node* holder = addNode();
            Probe* target = Probe::create(&destroyed);
            holder->addChild(target);
            const auto act = deed.deed;
            target->runAction(wrapping.wrap(Sequence::create(
                {DelayTime::create(0.1f), CallFunc::create([target, act] { act(target); }), record(1),
                 DelayTime::create(0.1f), record(2)})));
            // A second action of the node, due in the same frame and stepped after the first.
            target->runAction(Sequence::create(DelayTime::create(0.1f), record(3)));
            frames(6);
            EXPECT_EQ(destroyed, 1) << "destroyed within the frame of the call-back";
            frames(12);
            const std::vector<int> expected = deed.laterWorkInTheFrameRuns ? std::vector<int>{1, 3} : std::vector<int>{};
            std::vector<int> ran;
            for (const Call& call : calls)
                ran.push_back(call.id);
            EXPECT_EQ(ran, expected);
        }
    }
}

// A repeated body with call-back 1 in it, and the frames that call-back fires in.
struct RepeatCase {
    const char* label;
    std::function<FiniteTimeAction*()> body;
    int framesToRun;
    std::vector<unsigned long> frames;
};

std::vector<unsigned long> everyNthFrame(unsigned long first, unsigned long period, unsigned long last)
{
    std::vector<unsigned long> frames;
    for (unsigned long frame = first; frame <= last; frame += period)
        frames.push_back(frame);
    return frames;
}

TEST_F(RepeatForeverTest, LapsKeepTheirPeriodWithoutDrift)
{
    std::vector<unsigned long> blink = everyNthFrame(18, 18, 1800);
    blink.insert(blink.begin(), 1);
    std::vector<unsigned long> shortLaps;
    for (unsigned long lap = 1; lap <= 128; ++lap)
        shortLaps.push_back((lap * 60 + 127) / 128);  // the first frame reaching lap / 128 s
    const std::vector<RepeatCase> cases = {
        {"0.3 s delay, then the call-back, for 100 laps",
         [this] { return Sequence::create(DelayTime::create(0.3f), record(1)); }, 1800,
         everyNthFrame(18, 18, 1800)},
        {"the call-back at once, then every 0.3 s",
         [this] { return Sequence::create(record(1), DelayTime::create(0.3f)); }, 1800, blink},
        {"laps of 1/128 s, several in a frame",
         [this] { return Sequence::create(DelayTime::create(1.0f / 128.0f), record(1)); }, 60,
         shortLaps},
        {"a lap of no length runs once a frame", [this] { return record(1); }, 5,
         {1, 2, 3, 4, 5}},
        {"a zero delay and a call-back run once a frame",
         [this] { return Sequence::create(DelayTime::create(0.0f), record(1)); }, 5,
         {1, 2, 3, 4, 5}},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.label);
        calls.clear();
        const unsigned long start = Director::getInstance().getFrameIndex();
        Node* node = addNode();
        node->runAction(RepeatForever::create(c.body()));
        frames(c.framesToRun);
        node->removeFromParent();
        std::vector<unsigned long> expected;
        for (unsigned long frame : c.frames)
            expected.push_back(start + frame);
        EXPECT_EQ(framesOf(1), expected);
    }
}

TEST_F(RepeatForeverTest, EachLapStartsFromTheStateTheLastOneLeft)
{
    Node* node = addNode();
    std::vector<float> lapEnds;
    node->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, Vec2{10.0f, 0.0f}), MoveBy::create(0.5f, Vec2{-10.0f, 0.0f}),
        CallFunc::create([node, &lapEnds] { lapEnds.push_back(node->getPositionX()); }))));
    advance(10.25);
    EXPECT_EQ(lapEnds, std::vector<float>(10, 0.0f));
    EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->removeFromParent();
}

} // namespace
} // namespace eng
