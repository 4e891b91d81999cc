/*
 * Drives widgets through the event dispatcher and compares the touch events their listeners
 * receive with expected sequences, then checks starting values and state changes of several widget
 * kinds. The fixture runs an empty scene and offers a helper that adds a touchable widget whose
 * listener appends to a list owned by the test. Touch tests send points in world coordinates,
 * usually one table row per turn of a loop, and several loops take their widgets out of the scene
 * before the next turn. The later tests send no touches: they read getters or step a video player
 * through its states.
 */
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace eng::ui {
namespace {

using Type = Widget::TouchEventType;
using Types = std::vector<Type>;

class WidgetTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance().runWithScene(scene);
    }

    // A touch-enabled widget of 100 x 50 centred on (320, 568) whose events go to received.
    Widget* addWidget(Node* parent, Types& received)
    {
        // With the default anchor of (0.5, 0.5) the widget covers x 270..370 and y 543..593 of its
        // parent. The tables below choose points on and just beyond these edges, so a change of
        // size or position here must be carried over to them.
        Widget* widget = Widget::create();
        widget->setContentSize({100, 50});
        widget->setPosition(320, 568);
        // A plain widget starts with touch disabled, so without this call its listener would hear
        // nothing.
        widget->setTouchEnabled(true);
        // The list is captured by reference and must therefore outlive the last touch that can
        // reach the widget.
        widget->addTouchEventListener([&received](Ref*, Type type) { received.push_back(type); });
        parent->addChild(widget);
        return widget;
    }

    // Bound while the fixture object is being constructed, which is before SetUp runs. The
    // reference is not renewed afterwards, so the director must keep the same dispatcher for the
    // whole test.
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    // Null until SetUp fills it. It goes on naming the first scene even after a test has replaced
    // the running one.
    Scene* scene = nullptr;
};

// The point of the lift decides the outcome, not the path to it. In "slide off and back" the
// finger passes (500, 568), beyond the right edge at 370, but lifts at (321, 570), which is
// inside, so the touch ends normally. A system cancel gives CANCELED even at the centre.
TEST_F(WidgetTest, LiftingInsideEndsAndLiftingOutsideCancels)
{
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 lift;
        bool systemCancel;
        Types expected;
    };
    // The border point (370, 593) is 320 + 50 and 568 + 25, the upper right corner, and it counts
    // as inside. The slides also show that MOVED is still reported once the finger has left the
    // widget.
    const Case cases[] = {
        {"tap", {}, {320, 568}, false, {Type::BEGAN, Type::ENDED}},
        {"slide off and lift outside", {{330, 568}, {500, 568}}, {500, 568}, false,
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::CANCELED}},
        {"slide off and back", {{500, 568}, {321, 570}}, {321, 570}, false,
         {Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}},
        {"lift on the border", {}, {370, 593}, false, {Type::BEGAN, Type::ENDED}},
        {"system cancel inside", {}, {320, 568}, true, {Type::BEGAN, Type::CANCELED}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Types received;
        Widget* widget = addWidget(scene, received);
        dispatcher.touchBegan(320, 568);
        EXPECT_TRUE(widget->isHighlighted());
        for (const Vec2& move : test.moves)
            dispatcher.touchMoved(move.x, move.y);
        // Read before the lift is sent, so the highlight still reflects the last move. The
        // comparison works because lift repeats the last move or, without moves, lies inside the
        // widget: at (500, 568) both sides are false, at (321, 570) both are true.
        EXPECT_EQ(widget->isHighlighted(), widget->hitTest(test.lift));
        if (test.systemCancel)
            dispatcher.touchCancelled(test.lift.x, test.lift.y);
        else
            dispatcher.touchEnded(test.lift.x, test.lift.y);
        EXPECT_EQ(received, test.expected);
        EXPECT_FALSE(widget->isHighlighted());
        // Without this the widget would stay in the scene with a listener that refers to a list
        // destroyed at the end of the turn.
        widget->removeFromParent();
    }
}

// A scale of 0 leaves no transform to map a point back through: such a widget covers no point, the
// lower left corner of the screen included.
TEST_F(WidgetTest, HiddenOrShrunkAncestorsStopHitsWhileOpacityNeverDoes)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing and get the
        // three nodes as arguments.
        void (*prepare)(Node* grandparent, Node* parent, Widget* widget);
        Vec2 point;
        bool claims;
    };
    // The corner (270, 543) is the lowest point still inside, while 593.5 is half a unit above the
    // top edge at 593. The rows with opacity 0 expect a hit: a widget that cannot be seen for that
    // reason still takes touches, unlike a hidden one.
    const Case cases[] = {
        {"plain", [](Node*, Node*, Widget*) {}, {320, 568}, true},
        {"hidden grandparent", [](Node* grandparent, Node*, Widget*) { grandparent->setVisible(false); },
         {320, 568}, false},
        {"hidden parent", [](Node*, Node* parent, Widget*) { parent->setVisible(false); }, {320, 568}, false},
        {"hidden widget", [](Node*, Node*, Widget* widget) { widget->setVisible(false); }, {320, 568}, false},
        {"transparent widget", [](Node*, Node*, Widget* widget) { widget->setOpacity(0); }, {320, 568}, true},
        {"transparent parent", [](Node*, Node* parent, Widget*) { parent->setOpacity(0); }, {320, 568}, true},
        {"touch disabled", [](Node*, Node*, Widget* widget) { widget->setTouchEnabled(false); }, {320, 568}, false},
        {"widget disabled", [](Node*, Node*, Widget* widget) { widget->setEnabled(false); }, {320, 568}, false},
        {"widget at scale 0, at the screen's corner", [](Node*, Node*, Widget* widget) { widget->setScale(0.0f); },
         {0, 0}, false},
        {"widget at scale 0, at its position", [](Node*, Node*, Widget* widget) { widget->setScale(0.0f); },
         {320, 568}, false},
        {"grandparent at scale 0, at the screen's corner",
         [](Node* grandparent, Node*, Widget*) { grandparent->setScale(0.0f); }, {0, 0}, false},
        {"corner", [](Node*, Node*, Widget*) {}, {270, 543}, true},
        {"just outside", [](Node*, Node*, Widget*) {}, {320, 593.5f}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node* grandparent = Node::create();
        Node* parent = Widget::create();
        grandparent->addChild(parent);
        scene->addChild(grandparent);
        Types received;
        Widget* widget = addWidget(parent, received);
        // With its anchor at the lower left corner the parent's size cannot shift its children, so
        // the widget stays centred on (320, 568) of the world.
        parent->setAnchorPoint(Vec2::ZERO);
        test.prepare(grandparent, parent, widget);
        dispatcher.tap(test.point.x, test.point.y);
        // Any event counts as a claim; a tap that misses must leave the list empty.
        EXPECT_EQ(!received.empty(), test.claims);
        // Takes the whole branch out of the scene while the list its listener refers to still
        // exists.
        grandparent->removeFromParent();
    }
}

TEST_F(WidgetTest, HitTestFollowsAScaledAndOffsetParent)
{
    // The parent sits at (100, 200) with scale 2; the widget's rectangle, 40 x 20 around (50, 50) in the
    // parent, covers x 160..240 and y 280..320 of the world.
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    scene->addChild(parent);
    Button* button = Button::create();
    button->setContentSize({40, 20});
    button->setPosition(50, 50);
    parent->addChild(button);

    // The left edge is 100 + 2 * (50 - 20) = 160 and the lower one 200 + 2 * (50 - 10) = 280. The
    // last point, (50, 50), is the button's position in the parent, but as a world point it maps
    // back to (-25, -75), so it misses; it would hit if the parent's transform were ignored.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {
        {{200, 300}, true}, {{160, 280}, true},  {{240, 320}, true},  {{159, 300}, false},
        {{241, 300}, false}, {{200, 279}, false}, {{200, 321}, false}, {{50, 50}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.point.x << ", " << test.point.y);
        EXPECT_EQ(button->hitTest(test.point), test.inside);
        bool began = false;
        // Setting a listener replaces the one before, so the reference to the previous turn's flag
        // is gone before the next tap. The flag latches, because the ENDED that follows would
        // otherwise set it back to false.
        button->addTouchEventListener([&began](Ref*, Type type) { began = began || type == Type::BEGAN; });
        dispatcher.tap(test.point.x, test.point.y);
        EXPECT_EQ(began, test.inside);
    }
}

// Both widgets cover the same rectangle under the same parent, and the one added later lies on
// top, so it is offered the touch first.
TEST_F(WidgetTest, ASwallowingWidgetHidesTheTouchFromTheWidgetBelow)
{
    for (const bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallows" : "lets through");
        Types below, above;
        Widget* lower = addWidget(scene, below);
        Widget* upper = addWidget(scene, above);
        // Swallowing is on by default, so the turn with false is the one that changes the widget's
        // behaviour.
        upper->setSwallowTouches(swallow);
        dispatcher.tap(320, 568);
        EXPECT_EQ(above, (Types{Type::BEGAN, Type::ENDED}));
        EXPECT_EQ(below, swallow ? Types{} : (Types{Type::BEGAN, Type::ENDED}));
        lower->removeFromParent();
        upper->removeFromParent();
    }
}

// A button pressed and a slider held when a fade starts are let go once the finger lifts during it.
TEST_F(WidgetTest, AWidgetHeldWhenAFadeStartsIsLetGoWhenTheFingerLifts)
{
    const struct {
        const char* name;
        // A lambda without captures converts to this pointer type only if it returns exactly
        // Widget*, hence the casts in the table.
        Widget* (*create)();
    } kinds[] = {{"button", [] { return static_cast<Widget*>(Button::create()); }},
                 {"slider", [] { return static_cast<Widget*>(Slider::create()); }}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Widget* widget = kind.create();
        Types received;
        widget->setContentSize({100, 50});
        widget->setPosition(320, 568);
        widget->addTouchEventListener([&received](Ref*, Type type) { received.push_back(type); });
        // The running scene is asked for anew, because from the second turn on the fixture's scene
        // has already been replaced.
        Director::getInstance().getRunningScene()->addChild(widget);
        dispatcher.touchBegan(320, 568);
        ASSERT_TRUE(widget->isHighlighted());
        Director::getInstance().replaceSceneWithFade(Scene::create(), 0.5f, Color3B::BLACK);
        // One frame puts the fade under way while the finger is still down, so the lift falls
        // within the transition.
        frames(1);
        dispatcher.touchEnded(320, 568);
        EXPECT_FALSE(widget->isHighlighted());
        // The lift is inside the widget and would normally give ENDED; the fade turns it into
        // CANCELED, so a press cut short by a scene change does not act as a click.
        EXPECT_EQ(received, (Types{Type::BEGAN, Type::CANCELED}));
        // Plays out the 0.5 seconds of the fade, so that the next turn starts on the new scene and
        // not in the transition.
        advance(0.5);
    }
}

TEST_F(WidgetTest, DisablingTouchDuringItsOwnTouchLetsThatTouchFinish)
{
    Types received;
    Widget* widget = addWidget(scene, received);
    // Replaces the recording listener from addWidget, so each event is noted once. Touch is turned
    // off as early as BEGAN, yet MOVED and ENDED still arrive; the separate tap afterwards adds
    // nothing.
    widget->addTouchEventListener([&received, widget](Ref* sender, Type type) {
        EXPECT_EQ(sender, widget);
        received.push_back(type);
        widget->setTouchEnabled(false);
    });
    dispatcher.touchBegan(320, 568);
    dispatcher.touchMoved(321, 568);
    dispatcher.touchEnded(321, 568);
    dispatcher.tap(320, 568);
    EXPECT_EQ(received, (Types{Type::BEGAN, Type::MOVED, Type::ENDED}));
    EXPECT_FALSE(widget->isTouchEnabled());
}

TEST_F(WidgetTest, ANewCallbackReplacesTheOldOneEvenFromInsideIt)
{
    Types first, second;
    Widget* widget = addWidget(scene, first);
    widget->addTouchEventListener([&first, &second, widget](Ref*, Type type) {
        // The running listener is replaced here but goes on to use its captured reference to
        // first, so the widget must keep the old callable alive until it returns. The tap's BEGAN
        // thus lands in first and its ENDED in second.
        widget->addTouchEventListener([&second](Ref*, Type later) { second.push_back(later); });
        first.push_back(type);  // this callback still runs to its end
    });
    dispatcher.tap(320, 568);
    EXPECT_EQ(first, (Types{Type::BEGAN}));
    EXPECT_EQ(second, (Types{Type::ENDED}));
}

TEST_F(WidgetTest, AWidgetRemovedByItsOwnCallbackLivesUntilTheCallbackReturns)
{
    bool destroyed = false;
    // Reports its own end through a flag in the test. The destructor writes through the pointer
    // without a check, so the pointer must be set before the button can be destroyed.
    struct Probe : Button {
        bool* destroyed = nullptr;
        ~Probe() override { *destroyed = true; }
    };
    Node* dialog = Node::create();
    scene->addChild(dialog);
    auto* button = new Probe();
    ASSERT_TRUE(button->init());
    button->destroyed = &destroyed;
    button->setContentSize({10, 10});
    button->setPosition(5, 5);
    dialog->addChild(button);
    // Gives back the reference that new left with the test, so that the dialog holds the button
    // from here on.
    button->release();
    frames(1);  // the scene is now the dialog's last holder
    button->addTouchEventListener([dialog, button, &destroyed](Ref*, Type type) {
        if (type != Type::ENDED)
            return;
        dialog->removeFromParent();
        EXPECT_FALSE(destroyed);
        // Touches the button after its dialog has been removed, which is valid only while the
        // dispatch keeps the button alive.
        button->setTouchEnabled(false);
    });
    dispatcher.tap(5, 5);
    // Checked with no frame in between: the button goes as soon as the tap has been handled, and
    // its entry in the dispatcher goes with it.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(dispatcher.getListenerCount(), 0u);
}

TEST_F(WidgetTest, KindsStartWithTheirOwnDefaults)
{
    // No parent holds these widgets, so they are read before any frame runs. Button and slider
    // start touchable, which is why the tests above tap them without enabling touch first.
    const struct {
        const char* name;
        Widget* widget;
        bool touchEnabled;
        Vec2 anchor;
    } cases[] = {
        {"widget", Widget::create(), false, {0.5f, 0.5f}},
        {"button", Button::create(), true, {0.5f, 0.5f}},
        {"image", ImageView::create(), false, {0.5f, 0.5f}},
        {"text", Text::create(), false, {0.5f, 0.5f}},
        {"slider", Slider::create(), true, {0.5f, 0.5f}},
        {"panel", Layout::create(), false, {0.0f, 0.0f}},
        {"edit box", EditBox::create({10, 10}, Scale9Sprite::create("white.jpg")), true, {0.5f, 0.5f}},
        {"video", VideoPlayer::create(), false, {0.5f, 0.5f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.widget->isTouchEnabled(), test.touchEnabled);
        EXPECT_EQ(test.widget->getAnchorPoint(), test.anchor);
        EXPECT_TRUE(test.widget->isSwallowTouches());
        EXPECT_TRUE(test.widget->isEnabled());
        EXPECT_TRUE(test.widget->isCascadeOpacityEnabled());
    }
}

TEST_F(WidgetTest, ImageViewKeepsTheLastNonEmptyFileName)
{
    ImageView* image = ImageView::create("WaterRing.png");
    EXPECT_EQ(image->getTextureFile(), "WaterRing.png");
    image->loadTexture("number_1.png");
    EXPECT_EQ(image->getTextureFile(), "number_1.png");
    image->loadTexture("");
    EXPECT_EQ(image->getTextureFile(), "number_1.png");
}

TEST_F(WidgetTest, VideoPlayerRecordsWhatItWasAskedAndNeedsAFileToPlay)
{
    VideoPlayer* video = VideoPlayer::create();
    // Without a file name the call is refused with a log line and the player stays stopped; the
    // same call works once a name is set.
    video->play();
    EXPECT_FALSE(video->isPlaying());
    EXPECT_TRUE(Log::contains("VideoPlayer::play: no file name set"));
    video->setFileName("ver1.mp4");
    video->setKeepAspectRatioEnabled(true);
    video->play();
    EXPECT_TRUE(video->isPlaying());
    EXPECT_EQ(video->getFileName(), "ver1.mp4");
    EXPECT_TRUE(video->isKeepAspectRatioEnabled());
    video->stop();
    EXPECT_FALSE(video->isPlaying());
}

// A movie goes from not started through playing and paused to its end; what does not apply to its state
// leaves it as it is.
TEST_F(WidgetTest, VideoPlayerGoesFromPlayingThroughPausedToEnded)
{
    using State = VideoPlayer::State;
    VideoPlayer* video = VideoPlayer::create();
    // Must come before the steps, since play is refused without a name and the later states would
    // then not be reached.
    video->setFileName("ver1.mp4");
    // Each row is a call and the state expected right after it. The rows act on one player, so
    // each starts from the state the row before left, and reordering them changes their meaning.
    // After stop, resume stays at ENDED, but play starts the movie again.
    const std::pair<void (VideoPlayer::*)(), State> steps[] = {
        {&VideoPlayer::pause, State::NOT_STARTED}, {&VideoPlayer::stop, State::NOT_STARTED},
        {&VideoPlayer::play, State::PLAYING},      {&VideoPlayer::resume, State::PLAYING},
        {&VideoPlayer::pause, State::PAUSED},      {&VideoPlayer::pause, State::PAUSED},
        {&VideoPlayer::resume, State::PLAYING},    {&VideoPlayer::pause, State::PAUSED},
        {&VideoPlayer::stop, State::ENDED},        {&VideoPlayer::resume, State::ENDED},
        {&VideoPlayer::play, State::PLAYING},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // A pointer to a member function has no readable name, so a failure is traced by the row's
        // index.
        SCOPED_TRACE(i);
        (video->*steps[i].first)();
        EXPECT_EQ(video->getState(), steps[i].second);
    }
}

} // namespace
} // namespace eng::ui
