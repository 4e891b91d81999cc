/*
 * Follows touches from the dispatcher to the listeners attached to scene nodes. A began event is
 * offered to the listeners one after another, by global z and then in reverse drawing order, until
 * one claims and swallows it; the claimants then hear the rest of that touch. Most tests build a
 * small tree of recorders, send touches directly or through the queue, and compare the shared
 * event list with the exact order expected. The others cover changes made in the middle of a
 * touch: removed nodes, resets, scene fades and input raised inside a callback.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

using Events = std::vector<std::string>;

// The names of the listeners' nodes, each followed by a space.
std::string names(const Vector<TouchListener*>& listeners)
{
    std::string text;
    for (const TouchListener* listener : listeners)
        text += listener->getNode()->getName() + " ";
    return text;
}

class TouchTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }

    // A node under parent whose listener writes "<name> <phase>" for every event it receives.
    Node* addRecorder(Node* parent, const std::string& name, bool claims, bool swallows, int localZ = 0,
                      float globalZ = 0.0f)
    {
        Node* node = Node::create();
        node->setName(name);
        node->setGlobalZOrder(globalZ);
        parent->addChild(node, localZ);
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The name and the answer are captured by value, since the listener outlives this call.
        // The fixture is captured by pointer, and all recorders write into its one list, so the
        // list shows the order between listeners too.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            events.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { events.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { events.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { events.push_back(name + " cancelled"); };
        dispatcher.addListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    Scene* scene = nullptr;
    Events events;
};

TEST_F(TouchTest, SwallowingBlockerAtGlobalZ1000HidesTheTouchFromTheRelayAt255)
{
    // The blocker is added last and drawn on top only by global z; the relay does not swallow.
    addRecorder(scene, "relay", true, false, 0, 255.0f);
    // Both nodes claim, so the relay's silence can come only from the blocker being asked first
    // and swallowing the touch.
    addRecorder(scene, "blocker", true, true, 0, 1000.0f);
    dispatcher.touchBegan(10, 10);
    dispatcher.touchMoved(20, 10);
    dispatcher.touchEnded(20, 10);
    EXPECT_EQ(events, (Events{"blocker began", "blocker moved", "blocker ended"}));
}

TEST_F(TouchTest, ClaimingWithoutSwallowingLetsTheTouchGoOnToTheWidgetsBelow)
{
    addRecorder(scene, "relay", true, false, 0, 255.0f);
    ui::Button* button = ui::Button::create();
    button->setContentSize({100, 50});
    button->setPosition(320, 568);
    button->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
        events.push_back("button " + std::to_string(static_cast<int>(type)));
    });
    scene->addChild(button);
    // The relay lies below the button in drawing order; its global z puts it first anyway.
    scene->getChildByName("relay")->setLocalZOrder(-1);
    // A tap is a began and an ended with no move between them, so the button reports types 0 and
    // 2. The relay claims as well, and both phases reach the two claimants in the order of the
    // offer.
    dispatcher.tap(320, 568);
    EXPECT_EQ(events, (Events{"relay began", "button 0", "relay ended", "button 2"}));
}

TEST_F(TouchTest, WithinOneGlobalZTheTouchGoesInReverseDrawingOrder)
{
    // Drawing order: c (z -5), the scene, a1 (z -1), a, a2, a4, a3 (z 2), b.
    addRecorder(scene, "scene", false, false);
    // Nobody here claims, so every listener is offered the began once and the tap's end reaches
    // none of them. a2 and a4 share local z 0, where the later arrival is drawn on top and asked
    // first.
    Node* a = addRecorder(scene, "a", false, false, 0);
    addRecorder(a, "a1", false, false, -1);
    addRecorder(a, "a2", false, false, 0);
    addRecorder(a, "a3", false, false, 2);
    addRecorder(a, "a4", false, false, 0);
    addRecorder(scene, "b", false, false, 0);
    addRecorder(scene, "c", false, false, -5);
    dispatcher.tap(1, 1);
    EXPECT_EQ(events, (Events{"b began", "a3 began", "a4 began", "a2 began", "a began", "a1 began", "scene began",
                              "c began"}));

    // Global z comes before the tree; it belongs to the node alone, not to its children.
    events.clear();
    // Only "a" moves to the front. Its children stay at global z 0 and keep their places among the
    // others, so b now comes between "a" and a3.
    a->setGlobalZOrder(1.0f);
    dispatcher.tap(1, 1);
    EXPECT_EQ(events, (Events{"a began", "b began", "a3 began", "a4 began", "a2 began", "a1 began", "scene began",
                              "c began"}));
}

TEST_F(TouchTest, OnlyClaimantsHearTheRestOfTheTouchAndASwallowStopsTheOffer)
{
    // The offer runs from the last added to the first. The watcher claims without swallowing, so
    // it goes on; the decliner is set to swallow but does not claim, so it goes on again; the
    // swallower does both, and "bottom" is not asked.
    addRecorder(scene, "bottom", true, false);
    addRecorder(scene, "swallower", true, true);
    addRecorder(scene, "decliner", false, true);
    addRecorder(scene, "watcher", true, false);
    dispatcher.touchBegan(5, 5);
    dispatcher.touchMoved(6, 5);
    dispatcher.touchCancelled(6, 5);
    EXPECT_EQ(events, (Events{"watcher began", "decliner began", "swallower began", "watcher moved", "swallower moved",
                              "watcher cancelled", "swallower cancelled"}));
}

TEST_F(TouchTest, ListenerReceivesTheTouchOnlyWhileItsNodeRunsAndItIsEnabled)
{
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, which is why the case that
        // removes its listener reaches the dispatcher through the Director and not through the
        // fixture.
        void (*prepare)(Node* node, TouchListener* listener);
        bool receives;
    };
    // Visibility and opacity do not matter to a bare listener: hidden and fully transparent nodes
    // still receive the touch. Being disabled, removed or outside the running scene is what stops
    // it.
    const Case cases[] = {
        {"plain", [](Node*, TouchListener*) {}, true},
        {"invisible node", [](Node* node, TouchListener*) { node->setVisible(false); }, true},
        {"invisible parent", [](Node* node, TouchListener*) { node->getParent()->setVisible(false); }, true},
        {"transparent node", [](Node* node, TouchListener*) { node->setOpacity(0); }, true},
        {"disabled listener", [](Node*, TouchListener* listener) { listener->setEnabled(false); }, false},
        {"node taken out of the scene", [](Node* node, TouchListener*) { node->removeFromParentAndCleanup(false); },
         false},
        {"listener removed", [](Node*, TouchListener* listener) {
             Director::getInstance().getEventDispatcher().removeListener(listener);
         }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node* parent = Node::create();
        scene->addChild(parent);
        Node* node = Node::create();
        // One case takes the node out of its parent. This reference keeps it valid until the
        // release at the end of the round.
        node->retain();
        parent->addChild(node);
        bool began = false;
        TouchListener* listener = TouchListener::create();
        // The assignment is also the return value, so the listener claims the touch it has noted.
        listener->onTouchBegan = [&began](Touch*, Event*) { return began = true; };
        dispatcher.addListenerWithSceneGraphPriority(listener, node);
        test.prepare(node, listener);
        dispatcher.tap(1, 1);
        EXPECT_EQ(began, test.receives);
        parent->removeFromParent();
        node->release();
        frames(1);  // destroys the node and with it the listener
    }
}

TEST_F(TouchTest, ListenersOfANodeGoWithItsDestructionAndWithAReset)
{
    Node* node = addRecorder(scene, "doomed", true, true);
    addRecorder(scene, "kept", true, true, -1);
    frames(1);  // the scene is now the nodes' last holder
    ASSERT_EQ(dispatcher.getListenerCount(), 2u);
    // With the scene as last holder the removal destroys the node right here, and its listener
    // leaves the count without another frame.
    node->removeFromParent();
    EXPECT_EQ(dispatcher.getListenerCount(), 1u);
    // "kept" lies at local z -1 and would be asked after "doomed", which swallows. Hearing it
    // shows that the destroyed node's listener is out of the way.
    dispatcher.tap(1, 1);
    EXPECT_EQ(events, (Events{"kept began", "kept ended"}));

    // A touch is claimed and still down when the reset comes, so the current touch has to be
    // dropped along with the listeners.
    dispatcher.touchBegan(1, 1);
    Director::getInstance().reset();
    EXPECT_EQ(dispatcher.getListenerCount(), 0u);
    EXPECT_EQ(dispatcher.getCurrentTouch(), nullptr);
}

// Hosts ask what a tap would reach without making it: the answer is the claimants the tap then has.
TEST_F(TouchTest, TheClaimantsAtAPointAreThoseATouchBeginningThereGets)
{
    addRecorder(scene, "relay", true, false, 0, 255.0f);
    ui::Button* button = ui::Button::create();
    button->setName("button");
    button->setContentSize({100, 50});
    button->setPosition(320, 568);
    scene->addChild(button);
    // A swallowing blocker over the lower half of the screen that says so without side effects.
    Node* blocker = Node::create();
    blocker->setName("blocker");
    scene->addChild(blocker, 5);
    TouchListener* blocking = TouchListener::create();
    blocking->setSwallowTouches(true);
    // This must give the same answer as onTouchBegan below, so both compare y with 568. If one is
    // changed without the other, the prediction and the real touch differ in the loop further
    // down.
    blocking->wouldClaim = [](const Vec2& point) { return point.y < 568; };
    blocking->onTouchBegan = [this](Touch* touch, Event*) {
        events.push_back("blocker began");
        return touch->getLocation().y < 568;
    };
    dispatcher.addListenerWithSceneGraphPriority(blocking, blocker);

    // At y 568 the blocker declines and the button gets the touch; at y 100 the blocker claims it;
    // at (600, 1000) only the relay is left. The last point lies 25, half the button's height,
    // above its position. No list is spelled out for it: prediction and touch merely have to agree
    // there.
    const std::vector<Vec2> points = {{320, 568}, {320, 100}, {600, 1000}, {320, 593}};
    const std::vector<Vector<TouchListener*>> predicted = dispatcher.getClaimantsAt(points);
    ASSERT_EQ(predicted.size(), points.size());
    EXPECT_TRUE(events.empty()) << "asking delivers nothing";
    EXPECT_EQ(names(predicted[0]), "relay button ");
    EXPECT_EQ(names(predicted[1]), "relay blocker ");
    EXPECT_EQ(names(predicted[2]), "relay ");
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(names(predicted[i]));
        dispatcher.touchBegan(points[i].x, points[i].y);
        // The claimants are read while the touch is still down, since they belong to the touch in
        // progress.
        EXPECT_EQ(names(dispatcher.getClaimants()), names(predicted[i]));
        // Ends the round's touch, so that the next began does not find one in progress and cancel
        // it first.
        dispatcher.touchCancelled(points[i].x, points[i].y);
    }

    Director::getInstance().replaceSceneWithFade(Scene::create(), 1.0f, Color3B::WHITE);
    // The fade is under way once a frame has run, and the assertion after this makes sure of it
    // before the empty answer is judged.
    frames(1);
    ASSERT_TRUE(dispatcher.isHoldingTouchesBack());
    EXPECT_TRUE(dispatcher.getClaimantsAt(points).front().empty()) << "a fade holds every touch back";
}

// A host asks what lies under a listener by passing over it; the touches themselves still reach it.
TEST_F(TouchTest, AListenerPassedOverCountsAsAbsentInTheClaimantsAtAPoint)
{
    addRecorder(scene, "under", true, true);
    addRecorder(scene, "relay", true, false);
    addRecorder(scene, "over", true, true);
    const auto overPassed = [](const TouchListener& listener) { return listener.getNode()->getName() == "over"; };

    // "over" was added last, so it is asked first, and by swallowing it hides the other two.
    EXPECT_EQ(names(dispatcher.getClaimantsAt({{10, 10}}).front()), "over ");
    // With "over" skipped, the relay claims without swallowing and "under" follows it. The filter
    // applies to this query alone, as the tap below still ends at "over".
    EXPECT_EQ(names(dispatcher.getClaimantsAt({{10, 10}}, overPassed).front()), "relay under ");
    dispatcher.tap(10, 10);
    EXPECT_EQ(events, (Events{"over began", "over ended"}));
}

TEST_F(TouchTest, SettingTheSameLocalZKeepsTheOrderOfArrival)
{
    Node* earlier = addRecorder(scene, "earlier", true, true, 2);
    addRecorder(scene, "later", true, true, 2);
    // If setting an unchanged z moved the node behind its equals in drawing order, "earlier" would
    // be on top and would swallow the tap in place of "later".
    earlier->setLocalZOrder(2);
    dispatcher.tap(1, 1);
    EXPECT_EQ(events, (Events{"later began", "later ended"}));
}

TEST_F(TouchTest, NoTouchIsDeliveredDuringAFade)
{
    Scene* next = Scene::create();
    addRecorder(next, "next", true, true);
    Director::getInstance().replaceSceneWithFade(next, 1.0f, Color3B::WHITE);
    frames(1);
    ASSERT_TRUE(Director::getInstance().isInTransition());
    // Both ways in are tried during the fade: direct dispatch here, and the queue, whose began is
    // taken up in the next frame and reaches nobody.
    dispatcher.tap(1, 1);
    dispatcher.queueTouch(TouchPhase::BEGAN, {1, 1});
    frames(1);
    dispatcher.touchEnded(1, 1);
    EXPECT_TRUE(events.empty());

    // The two frames above have used up part of the fade, so another second is enough to finish
    // it. The same tap then reaches the new scene.
    advance(1.0);
    ASSERT_FALSE(Director::getInstance().isInTransition());
    dispatcher.tap(1, 1);
    EXPECT_EQ(events, (Events{"next began", "next ended"}));
}

// Cases: released and system-cancelled during the fade; either way the claimant hears "cancelled".
TEST_F(TouchTest, ATouchClaimedBeforeAFadeAndLiftedDuringItEndsAsCancelled)
{
    for (const TouchPhase lift : {TouchPhase::ENDED, TouchPhase::CANCELLED}) {
        SCOPED_TRACE(lift == TouchPhase::ENDED ? "released" : "cancelled");
        events.clear();
        // The running scene is asked for each time because the first round's fade has replaced the
        // fixture's scene by the second round.
        addRecorder(Director::getInstance().getRunningScene(), "held", true, true);
        dispatcher.touchBegan(1, 1);
        Director::getInstance().replaceSceneWithFade(Scene::create(), 1.0f, Color3B::WHITE);
        frames(1);
        ASSERT_TRUE(Director::getInstance().isInTransition());
        dispatcher.touchMoved(2, 2);
        // The claimant is told "cancelled" even for an ordinary release, so a listener that acts
        // on "ended" does not act during a fade. The touch is over either way, and no current
        // touch remains.
        dispatcher.dispatchTouch(lift, {2, 2});
        EXPECT_EQ(events, (Events{"held began", "held cancelled"})) << "the move is held back";
        EXPECT_EQ(dispatcher.getCurrentTouch(), nullptr);
        // Lets the fade finish, so that the next round starts with touches delivered again and the
        // new scene running.
        advance(1.0);
    }
}

TEST_F(TouchTest, QueuedTouchesArriveAtTheStartOfTheNextFrameWithTheirLocations)
{
    std::vector<Vec2> seen;
    Node* node = Node::create();
    scene->addChild(node);
    TouchListener* listener = TouchListener::create();
    // Each phase records a different location, so the three values check the bookkeeping: the
    // start (10, 20), then the delta (15, 18) - (10, 20) = (5, -2), then the previous location
    // (15, 18) when the touch ends at (16, 18).
    listener->onTouchBegan = [&seen](Touch* touch, Event* event) {
        EXPECT_EQ(event->getCurrentTarget()->getName(), "target");
        seen.push_back(touch->getStartLocation());
        return true;
    };
    listener->onTouchMoved = [&seen](Touch* touch, Event*) { seen.push_back(touch->getDelta()); };
    listener->onTouchEnded = [&seen](Touch* touch, Event*) { seen.push_back(touch->getPreviousLocation()); };
    node->setName("target");
    dispatcher.addListenerWithSceneGraphPriority(listener, node);

    dispatcher.queueTouch(TouchPhase::BEGAN, {10, 20});
    dispatcher.queueTouch(TouchPhase::MOVED, {15, 18});
    dispatcher.queueTouch(TouchPhase::ENDED, {16, 18});
    EXPECT_TRUE(seen.empty());
    // One frame delivers all three queued events, in the order they were queued.
    frames(1);
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {5, -2}, {15, 18}}));
    EXPECT_EQ(dispatcher.getQueuedTouchCount(), 0u);
}

TEST_F(TouchTest, NodesRemovedFromInsideCallbacksAreSkippedWithoutAFault)
{
    // "bottom" removes itself while it holds the touch.
    Node* bottom = Node::create();
    scene->addChild(bottom);
    TouchListener* bottomListener = TouchListener::create();
    bottomListener->onTouchBegan = [this](Touch*, Event*) {
        events.push_back("bottom began");
        return true;
    };
    bottomListener->onTouchMoved = [this, bottom](Touch*, Event*) {
        events.push_back("bottom moved");
        // The scene is the last holder by then, so the node goes while its own callback is still
        // running. Nothing here may use the node after this line.
        bottom->removeFromParent();
    };
    bottomListener->onTouchEnded = [this](Touch*, Event*) { events.push_back("bottom ended"); };
    dispatcher.addListenerWithSceneGraphPriority(bottomListener, bottom);
    Node* middle = addRecorder(scene, "middle", true, false);
    // "top" removes "middle", which has not been offered the touch yet, and itself, then declines.
    Node* top = Node::create();
    scene->addChild(top);
    TouchListener* topListener = TouchListener::create();
    // Added last, this listener is asked first, so both removals happen while the offer is still
    // going round. "middle" is due next and has to be skipped, and "bottom" must still get its
    // turn.
    topListener->onTouchBegan = [top, middle](Touch*, Event*) {
        middle->removeFromParent();
        top->removeFromParent();
        return false;
    };
    dispatcher.addListenerWithSceneGraphPriority(topListener, top);
    frames(1);  // the scene is now the nodes' last holder

    dispatcher.touchBegan(1, 1);
    // "bottom" hears this move and removes itself. The second move and the end then have no
    // claimant left, so "bottom ended" must not appear.
    dispatcher.touchMoved(2, 2);
    dispatcher.touchMoved(3, 3);
    dispatcher.touchEnded(3, 3);
    EXPECT_EQ(events, (Events{"bottom began", "bottom moved"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher.getListenerCount(), 0u);
}

TEST_F(TouchTest, AListenerRemovingItselfMidTouchHearsNothingMore)
{
    // At local z -1 this recorder is asked after the node and also claims. It shows that the touch
    // goes on for the remaining claimant once the other has gone.
    addRecorder(scene, "other", true, false, -1);
    Node* node = Node::create();
    scene->addChild(node);
    TouchListener* listener = TouchListener::create();
    int moves = 0;
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&moves, listener](Touch*, Event*) {
        ++moves;
        // The listener is removed in the middle of its own callback. It had claimed the touch, yet
        // the second move and the end must pass it by, which leaves the count at 1.
        Director::getInstance().getEventDispatcher().removeListener(listener);
    };
    dispatcher.addListenerWithSceneGraphPriority(listener, node);
    dispatcher.touchBegan(1, 1);
    dispatcher.touchMoved(2, 1);
    dispatcher.touchMoved(3, 1);
    dispatcher.touchEnded(3, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(events, (Events{"other began", "other moved", "other moved", "other ended"}));
}

TEST_F(TouchTest, InputRaisedInsideACallbackWaitsForTheNextFrame)
{
    addRecorder(scene, "probe", true, false, -1);
    Node* node = Node::create();
    scene->addChild(node);
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
        // Called from inside a delivery, the tap is queued as two events, began and ended. Handled
        // at once it would enter this same callback again, and each round would raise another tap.
        dispatcher.tap(50, 50);
        return false;
    };
    dispatcher.addListenerWithSceneGraphPriority(listener, node);
    dispatcher.touchBegan(1, 1);
    // The listener declined, so the outer touch went on to the probe. A single entry means that
    // the inner tap has not been delivered yet.
    EXPECT_EQ(events, (Events{"probe began"}));
    EXPECT_EQ(dispatcher.getQueuedTouchCount(), 2u);
}

TEST_F(TouchTest, ASecondBeganCancelsTheTouchInProgressAndStrayEventsAreLogged)
{
    addRecorder(scene, "node", true, true);
    // With no touch down this event goes to no listener. It leaves a line in the log, and the list
    // below starts with the first real began.
    dispatcher.touchEnded(1, 1);
    EXPECT_TRUE(Log::contains("touch ended at (1.0, 1.0) with no touch down"));
    dispatcher.touchBegan(1, 1);
    // The first touch is still down, so its claimant hears "cancelled" before it is offered the
    // new one. Every began is thus closed by an ended or a cancelled, and the end at (2, 2)
    // belongs to the second touch.
    dispatcher.touchBegan(2, 2);
    dispatcher.touchEnded(2, 2);
    EXPECT_EQ(events, (Events{"node began", "node cancelled", "node began", "node ended"}));
    EXPECT_TRUE(Log::contains("while another is down"));
}

} // namespace
} // namespace eng
