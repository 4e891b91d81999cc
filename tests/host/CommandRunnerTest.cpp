/*
 * Runs command lines against a small widget scene and checks the touch events its buttons record,
 * the text of the result or error, and the number of frames run. The fixture builds the screen for
 * each test and keeps one runner, which remembers what it has already reported, so the order of
 * commands within a test matters. Tests that need covering layers, fades, animations or an
 * application add them to that screen. Refused commands are expected to leave the frame counter
 * where it was.
 */
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "host/ScreenReport.h"
#include "host/StopSignal.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/support/ProbeNode.h"
#include "tests/support/WidgetSceneTest.h"

namespace host {
namespace {

using Type = eng::ui::Widget::TouchEventType;
using Events = std::vector<Type>;

// Stands in for the game's delegate: records the lifecycle hooks and, like the game, stops the frame
// loop in the background.
class RecordingApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override
    {
        calls.push_back("background");
        eng::Director::getInstance().stopAnimation();
        // Comes after the call is recorded and the loop is stopped, so the callback sees the app
        // already in the background; an empty function is skipped.
        if (onBackground)
            onBackground();
    }
    void applicationWillEnterForeground() override
    {
        calls.push_back("foreground");
        eng::Director::getInstance().startAnimation();
    }

    // Hook names in the order they ran, which shows whether a refused command reached the
    // application.
    std::vector<std::string> calls;
    std::function<void()> onBackground;
};

// A screen with a button "Yes" and the same name "ok" in two panels, "left" and "right".
class CommandRunnerTest : public eng::test::WidgetSceneTest {
protected:
    void SetUp() override
    {
        WidgetSceneTest::SetUp();
        addButton(screen(), "Yes", {200, 300}, yes);
        // Each "ok" is centred in its panel, so its place on the canvas is the panel's corner plus
        // (160, 100): (160, 700) on the left and (480, 700) on the right, the points the messages
        // print.
        addButton(addPanel(screen(), "left", {0, 600}, {320, 200}), "ok", {160, 100}, leftOk);
        addButton(addPanel(screen(), "right", {320, 600}, {320, 200}), "ok", {160, 100}, rightOk);
    }

    // Uses the one runner of the fixture, so what a command has reported is no longer new to the
    // next.
    CommandRunner::Result run(const std::string& line) { return runner.run(Command::parse(line)); }
    // A layer of size at the lower left corner whose listener claims every touch inside it.
    static eng::Node* addListener(eng::Node* parent, const std::string& name, bool swallows, const eng::Size& size,
                                  float globalZ)
    {
        // The node's type shows up in the runner's messages: a swallowing listener is reported as
        // eng::ColorLayer, one that lets touches pass as eng::Node. The colour's alpha is zero, so
        // the layer shows nothing unless a test raises its opacity.
        eng::Node* node = swallows ? static_cast<eng::Node*>(eng::ColorLayer::create(eng::Color4B{0, 0, 0, 0}))
                                   : eng::Node::create();
        node->setName(name);
        node->setContentSize(size);
        node->setGlobalZOrder(globalZ);
        parent->addChild(node);
        eng::TouchListener* listener = eng::TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The bounding box is in the parent's coordinates and the touch in canvas ones, so the
        // parent has to lie at the origin, unscaled, for the two to agree.
        const auto inside = [node](const eng::Vec2& point) { return node->getBoundingBox().containsPoint(point); };
        // One test serves both hooks, so the answer to who would claim a point matches what a real
        // touch at that point does.
        listener->wouldClaim = inside;
        listener->onTouchBegan = [inside](eng::Touch* touch, eng::Event*) { return inside(touch->getLocation()); };
        eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener, node);
        return node;
    }
    // Compared with absolute numbers throughout, so the counter has to stand at zero when a test
    // begins.
    static unsigned long frame() { return eng::Director::getInstance().getFrameIndex(); }

    CommandRunner runner;
    // The buttons append to these through the references given in SetUp; a completed tap leaves
    // BEGAN and then ENDED.
    Events yes;
    Events leftOk;
    Events rightOk;
};

TEST_F(CommandRunnerTest, TapByNamePressesAndReleasesAtTheCentreOneFrameApart)
{
    std::vector<unsigned long> frames;
    // Takes the place of the listener from SetUp: were both active, each event would stand in yes
    // twice.
    screen()->getChildByName<eng::ui::Button*>("Yes")->addTouchEventListener(
        [&](eng::Ref*, Type type) {
            yes.push_back(type);
            frames.push_back(frame());
        });

    const CommandRunner::Result result = run("tap Yes");

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
    // The listener reads the counter while the frame that delivers the event is running: 1 for the
    // press, 2 for the release. A tap therefore costs two frames.
    EXPECT_EQ(frames, (std::vector<unsigned long>{1, 2}));
    EXPECT_EQ(frame(), 2u);
    // A touch still current here would mean that the finger was never lifted.
    EXPECT_EQ(eng::Director::getInstance().getEventDispatcher().getCurrentTouch(), nullptr);
    EXPECT_NE(result.output.find("screen: eng::Layer"), std::string::npos) << result.output;
}

TEST_F(CommandRunnerTest, APathResolvesANameThatAloneIsAmbiguous)
{
    // The bare name matches a button in each panel. The refusal prints each match with its path,
    // and such a path is what the later tap uses to pick one.
    const CommandRunner::Result ambiguous = run("tap ok");

    EXPECT_FALSE(ambiguous.ok);
    EXPECT_EQ(ambiguous.error, "2 widgets that take a tap are named \"ok\"; name one by more of its path:\n"
                               "  left/ok  button at (160, 700)\n"
                               "  right/ok  button at (480, 700)");
    EXPECT_TRUE(leftOk.empty());
    EXPECT_TRUE(rightOk.empty());
    EXPECT_EQ(frame(), 0u) << "a command that fails runs no frame";

    ASSERT_TRUE(run("tap right/ok").ok);
    EXPECT_EQ(rightOk, (Events{Type::BEGAN, Type::ENDED}));
    EXPECT_TRUE(leftOk.empty());
}

TEST_F(CommandRunnerTest, AWidgetThatCannotBeTappedIsAnErrorListingTheCandidates)
{
    addButton(screen(), "hidden", {100, 100}, yes)->setVisible(false);
    addButton(addPanel(screen(), "closed", {0, 0}, {100, 100}), "inside", {50, 50}, yes)->getParent()->setVisible(false);
    addButton(screen(), "off", {100, 100}, yes)->setTouchEnabled(false);
    addButton(screen(), "disabled", {100, 100}, yes)->setEnabled(false);
    // The centre is at x = -320, left of the canvas, so no tap can be aimed at it even though the
    // button is visible and enabled.
    addButton(screen(), "offstage", {-320, 100}, yes);
    // Beside animations that hold them not: one over a hidden widget, one away from the centre of one
    // whose touch is off.
    eng::Node* shelf = addPanel(screen(), "shelf", {0, 0}, {100, 100});
    addButton(shelf, "stored", {50, 50}, yes)->setVisible(false);
    addPanel(shelf, "blinking", {0, 0}, {100, 100})->runAction(eng::DelayTime::create(10.0f));
    eng::Node* rack = addPanel(screen(), "rack", {100, 0}, {100, 100});
    addButton(rack, "spare", {50, 50}, yes)->setTouchEnabled(false);
    // The animated panel covers 60 to 100 of the rack on both axes, while the spare button's
    // centre is at 50. It does not lie over the centre, so its animation must not count as the
    // reason the button is out of reach.
    addPanel(rack, "spinning", {60, 60}, {40, 40})->runAction(eng::DelayTime::create(10.0f));
    // The last three show that a name is matched whole and a path step by step: "Ye" is just the
    // start of a name, Yes is not in the left panel, and the left panel is not inside the right
    // one.
    const char* names[] = {"missing", "hidden", "inside", "closed/inside", "off", "disabled", "offstage", "stored",
                           "spare", "Ye", "left/Yes", "right/left/ok"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const CommandRunner::Result result = run(std::string("tap ") + name);
        EXPECT_FALSE(result.ok);
        // The same three candidates are expected for each name, so none of the widgets added above
        // may slip into the list.
        EXPECT_EQ(result.error, "no visible, touch-enabled widget is named \"" + std::string(name) +
                                    "\"; the widgets that take a tap:\n"
                                    "  Yes  button at (200, 300)\n"
                                    "  left/ok  button at (160, 700)\n"
                                    "  right/ok  button at (480, 700)");
    }
    EXPECT_TRUE(yes.empty());
    EXPECT_EQ(frame(), 0u);
}

// Each case puts a button "held" out of a tap's reach while an animation runs on it, on a parent or
// beside it, that brings it back: the refusal names the button and the animation and says that waiting
// lets it go on, and after the wait the tap reaches it.
TEST_F(CommandRunnerTest, AWidgetThatAnAnimationHoldsForNowIsNamedWithIt)
{
    using Hold = std::function<void(eng::ui::Button* held, eng::Node* panel)>;
    // hold puts the button out of reach and starts the animation that brings it back; line is the
    // text the refusal must give for it.
    struct Case {
        const char* name;
        Hold hold;
        const char* line;
    };
    // Runs then after one second on the clock. The node passed here carries the action, so it is
    // the one the refusal names as animated.
    const auto afterASecond = [](eng::Node* node, std::function<void()> then) {
        node->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create(std::move(then))));
    };
    const Case cases[] = {
        {"its touch off while a page beside it fades in, as the tutorial's",
         [this, afterASecond](eng::ui::Button* held, eng::Node* panel) {
             held->setTouchEnabled(false);
             // The page covers the whole 200 x 200 panel and so the button's centre at (100, 100),
             // which ties its animation to the button although the two are siblings.
             afterASecond(addPanel(panel, "page", {0, 0}, {200, 200}), [held] { held->setTouchEnabled(true); });
         },
         "  panel/held  button at (320, 568): out of reach while an animation runs on panel/page panel; "
         "`wait` lets it go on"},
        {"in a hidden panel that an action shows",
         [afterASecond](eng::ui::Button*, eng::Node* panel) {
             panel->setVisible(false);
             afterASecond(panel, [panel] { panel->setVisible(true); });
         },
         "  panel/held  button at (320, 568): hidden while an animation runs on panel panel; `wait` lets it go on"},
        {"itself hidden until an action shows it",
         [afterASecond](eng::ui::Button* held, eng::Node*) {
             held->setVisible(false);
             afterASecond(held, [held] { held->setVisible(true); });
         },
         "  panel/held  button at (320, 568): hidden while an animation runs on panel/held button; `wait` lets it go "
         "on"},
        {"in a panel that slides in from off the canvas",
         [](eng::ui::Button*, eng::Node* panel) {
             // At x = 640 the panel starts at the canvas's right edge and the button's centre is
             // at 640 + 100 = 740, out of reach. The slide to 220 brings it back to 320.
             panel->setPosition(640, 468);
             panel->runAction(eng::MoveTo::create(1.0f, {220, 468}));
         },
         "  panel/held  button at (740, 568): out of reach while an animation runs on panel panel; `wait` lets it go "
         "on"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Drops the fixture's buttons along with the previous case's panel, so that the "Yes"
        // added again below is the sole widget left to offer.
        screen()->removeAllChildren();
        eng::Node* panel = addPanel(screen(), "panel", {220, 468}, {200, 200});
        Events held;
        each.hold(addButton(panel, "held", {100, 100}, held), panel);
        addButton(screen(), "Yes", {200, 300}, yes);

        const CommandRunner::Result refused = run("tap held");
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, "no widget named \"held\" takes a tap now:\n" + std::string(each.line) +
                                     "\nthe widgets that take a tap:\n  Yes  button at (200, 300)");
        // One second is 60 frames, as long as the longest of the cases' actions takes.
        ASSERT_TRUE(run("wait 1").ok);
        EXPECT_TRUE(run("tap held").ok);
        // A single pair: the refused tap delivered nothing to the button.
        EXPECT_EQ(held, (Events{Type::BEGAN, Type::ENDED}));
    }
}

TEST_F(CommandRunnerTest, TapAtAPointReachesTheWidgetThere)
{
    ASSERT_TRUE(run("tap 480 700").ok);
    ASSERT_TRUE(run("tap 600 1000").ok) << "a tap on nothing is still a tap";

    EXPECT_EQ(rightOk, (Events{Type::BEGAN, Type::ENDED}));
    // Two taps of two frames each; the one that hit nothing costs as much as the one that hit a
    // button.
    EXPECT_EQ(frame(), 4u);
    // The canvas is 640 wide, so x = 641 lies just past its edge and the point is refused
    // outright, unlike an empty spot on the canvas.
    const CommandRunner::Result offCanvas = run("tap 641 10");
    EXPECT_FALSE(offCanvas.ok);
    EXPECT_EQ(offCanvas.error, "the point (641, 10) is off the 640 x 1136 canvas");
}

TEST_F(CommandRunnerTest, PressMoveAndReleaseMakeADragThatLeavesTheWidget)
{
    ASSERT_TRUE(run("press 200 300").ok);
    // Refused without a frame: the four counted below are the first press, the two moves and the
    // release, one frame each.
    EXPECT_FALSE(run("press 200 300").ok) << "one finger at a time";
    ASSERT_TRUE(run("move 230 310").ok);
    ASSERT_TRUE(run("move 500 300").ok);
    ASSERT_TRUE(run("release 500 300").ok);

    // The finger is lifted away from the button, so the drag ends in CANCELED and not in ENDED. A
    // move that leaves the widget is still reported to it as MOVED, since the press began there.
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::MOVED, Type::MOVED, Type::CANCELED}));
    EXPECT_EQ(frame(), 4u);
    // The release has ended the drag, so a further move or release has no finger to act on and
    // runs no frame.
    const CommandRunner::Result move = run("move 1 1");
    EXPECT_FALSE(move.ok);
    EXPECT_EQ(move.error, "no finger is down; press first");
    EXPECT_FALSE(run("release 1 1").ok);
    EXPECT_EQ(frame(), 4u);
}

TEST_F(CommandRunnerTest, WaitAdvancesTheClockByWholeFramesOfASixtiethOfASecond)
{
    std::vector<unsigned long> fired;
    screen()->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f),
                                               eng::CallFunc::create([&] { fired.push_back(frame()); })}));
    struct Step {
        const char* line;
        unsigned long frames;  // in all, after the step
    };
    // The counts follow from seconds times sixty, taken to the nearest whole frame. 0.45 s is 27
    // frames, 0.05 s adds 3 and 1.25 s adds 75, which makes 105. 0.004 s is 0.24 of a frame and
    // adds none; 0.009 s is 0.54 and adds one.
    const Step steps[] = {{"wait 0.45", 27}, {"wait 0", 27}, {"wait 0.05", 30}, {"wait 1.25", 105}, {"wait 0.004", 105},
                          {"wait 0.009", 106}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        ASSERT_TRUE(run(step.line).ok);
        EXPECT_EQ(frame(), step.frames);
        // The clock follows the frames run and not the seconds asked for: the six waits ask for
        // 1.763 s in all, but 106 frames make about 1.767 s.
        EXPECT_NEAR(eng::Director::getInstance().getTotalTime(), step.frames / 60.0, 1e-6);
        // Holds for the first two steps, so it also shows that a wait of zero does not set off an
        // action that is nearly due.
        if (step.frames == 27) {
            EXPECT_TRUE(fired.empty());
        }
    }
    // Half a second is 30 frames, so the action falls exactly at the end of the third step, and
    // the later waits must not run it again.
    EXPECT_EQ(fired, (std::vector<unsigned long>{30}));
}

// A signal that comes in the 30th frame of a long wait stops it there, with the screen as it stands.
// In a child process, so that the handlers and the signal end with it; its status is the frame reached.
TEST_F(CommandRunnerTest, AWaitStopsAtTheFrameBoundaryAfterAStopSignal)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Installed after the fork, so the test process itself keeps its own signal handling.
        StopSignal::install();
        // The delay of half a second ends in frame 30, in the middle of the wait, and raises the
        // signal from inside that frame.
        screen()->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.5f), eng::CallFunc::create([] { std::raise(SIGTERM); })}));
        // An hour would be 216000 frames, so a result that stands at frame 30 can be due to the
        // signal alone.
        const CommandRunner::Result result = run("wait 3600");
        const bool stopped = result.ok && StopSignal::received() == SIGTERM &&
                             result.output.find("clock: 0.500 s, frame 30\n") != std::string::npos;
        ::_exit(stopped ? static_cast<int>(frame()) : 255);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Also fails when SIGTERM ends the child by its default action, that is, when the handler did
    // not catch it.
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 30);
}

TEST_F(CommandRunnerTest, TheRecordsShowOnlyWhatIsNewSinceTheLastCommand)
{
    // Asked for before the first report, so it has to appear there and must be gone from the
    // output of the tap.
    eng::Audio::getInstance().preloadBackgroundMusic("bgm_title.mp3");
    eng::logInfo("started");
    screen()->getChildByName<eng::ui::Button*>("Yes")->addTouchEventListener([](eng::Ref*, Type type) {
        if (type != Type::ENDED)
            return;
        eng::Audio::getInstance().playBackgroundMusic("bgm_game.mp3", true);
        // The last argument is the effect's own gain, printed as 0.50; the volume of 1.00 beside
        // it is a separate figure.
        eng::Audio::getInstance().playEffect("yes.mp3", false, 1.0f, 0.0f, 0.5f);
        eng::JavaMethodInfo method;
        // The signature has to match the arguments of the call below: a string and two ints. The
        // quotes inside the string check that the report escapes them.
        if (eng::JavaBridge::getStaticMethodInfo(method, "org/example/AppActivity", "push", "(Ljava/lang/String;II)V"))
            eng::JavaBridge::callStaticVoidMethod(method, {std::string("Look \"up\""), 8, 1});
        // The message comes first and the title second; the report prints the title first.
        eng::Device::showMessageBox("No network.", "Notice");
        eng::logInfo("Yes tapped");
    });

    // Reporting also marks the records as shown, which is why the preload is not repeated after
    // the tap.
    const std::string start = runner.report();
    EXPECT_NE(start.find("since the last command:\n"
                         "  audio: preload music \"bgm_title.mp3\"\n"
                         "  log: 1 line; `log` shows it\n"),
              std::string::npos)
        << start;

    const CommandRunner::Result tap = run("tap Yes");
    ASSERT_TRUE(tap.ok);
    EXPECT_NE(tap.output.find("since the last command:\n"
                              "  audio: play music \"bgm_game.mp3\", looping, volume 1.00\n"
                              "  audio: play effect \"yes.mp3\", gain 0.50, volume 1.00\n"
                              "  java: org/example/AppActivity.push(\"Look \\\"up\\\"\", 8, 1)\n"
                              "  message box: \"Notice\" \"No network.\"\n"
                              "  log: 1 line; `log` shows it\n"),
              std::string::npos)
        << tap.output;
    EXPECT_EQ(tap.output.find("bgm_title.mp3"), std::string::npos) << "the preload was shown at the start";
    // The music now playing is a state of the screen and not a record, so it has a line of its own
    // apart from what is new since the last command.
    EXPECT_NE(tap.output.find("music: \"bgm_game.mp3\", playing, looping, volume 1.00\n"), std::string::npos);

    // Nothing happened between the two commands, so the tap's records must not come up a second
    // time.
    const CommandRunner::Result look = run("look");
    ASSERT_TRUE(look.ok);
    EXPECT_NE(look.output.find("since the last command: nothing asked\n"), std::string::npos) << look.output;
    EXPECT_EQ(look.output.find("yes.mp3"), std::string::npos);
}

// Names, texts and log lines can hold a damaged file's bytes: what the host prints shows them escaped, so
// nothing reaches the terminal raw, and a widget is tapped by the name the report shows.
TEST_F(CommandRunnerTest, OutsideTextIsPrintedEscaped)
{
    eng::Node* panel = addPanel(screen(), "\x1b]0;owned\x07", {0, 0}, {200, 200});
    eng::ui::Button* button = addButton(panel, "\x1b[2Jgo", {100, 100}, yes);
    // The bytes C2 9B are U+009B in UTF-8, a control character that terminals can read like ESC
    // followed by "[". It holds no ESC byte, so the check named raw looks for it separately.
    button->setTitleText("\x1b[31mred\xc2\x9b");
    button->addTouchEventListener([this](eng::Ref*, Type type) {
        yes.push_back(type);
        if (type != Type::ENDED)
            return;
        eng::log("damaged: \x1b[8m%s", "hidden");
        // The line break has to be escaped as well, or the rest of the entry would print as a line
        // of its own and pass for the host's output.
        eng::logInfo("row\n\x1b[1Afake line");
    });
    const auto raw = [](const std::string& text) {
        return text.find('\x1b') != std::string::npos || text.find("\xc2\x9b") != std::string::npos;
    };

    const std::string report = runner.report();
    EXPECT_NE(report.find(R"(  \x1b]0;owned\x07/\x1b[2Jgo  button at (100, 100))"), std::string::npos) << report;
    EXPECT_NE(report.find(R"(  \x1b]0;owned\x07/\x1b[2Jgo  button "\x1b[31mred\u009b")"), std::string::npos)
        << report;
    EXPECT_FALSE(raw(report));

    // In the raw string the escape is four plain characters, a backslash and x1b, just as the
    // report prints it. The command has to match that form to the button whose name holds the real
    // byte.
    const CommandRunner::Result tapped = run(R"(tap \x1b[2Jgo)");
    ASSERT_TRUE(tapped.ok) << tapped.error;
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
    // The line written with eng::log is shown as a failure in the summary; the one written with
    // eng::logInfo is merely counted.
    EXPECT_NE(tapped.output.find(R"(  failed: damaged: \x1b[8mhidden)" "\n"), std::string::npos) << tapped.output;
    EXPECT_FALSE(raw(tapped.output));
    EXPECT_EQ(run("log").output, "log: damaged: \\x1b[8mhidden\nlog: row\\n\\x1b[1Afake line\n");
}

// By default the log is summed up as its count, with each line that says something failed in full;
// a runner asked for the whole log prints every line.
TEST_F(CommandRunnerTest, TheLogIsCountedAndItsFailuresShownInFullUnlessTheWholeLogIsAsked)
{
    screen()->getChildByName<eng::ui::Button*>("Yes")->addTouchEventListener([](eng::Ref*, Type type) {
        if (type != Type::ENDED)
            return;
        eng::logInfo("1");
        // Written with eng::log between two logInfo lines, so the summary has to count three lines
        // but print just this one in full.
        eng::log("CsvData::save: cannot write /save/Item.csv: Permission denied");
        eng::logInfo("2");
    });
    const CommandRunner::Result summed = run("tap Yes");
    EXPECT_NE(summed.output.find("  log: 3 lines; `log` shows them\n"
                                 "  failed: CsvData::save: cannot write /save/Item.csv: Permission denied\n"),
              std::string::npos)
        << summed.output;
    // The text of an ordinary line must stay out of the summary; the log command below still gives
    // all three in order.
    EXPECT_EQ(summed.output.find("log: 1\n"), std::string::npos);
    EXPECT_EQ(run("log").output, "log: 1\nlog: CsvData::save: cannot write /save/Item.csv: Permission denied\nlog: 2\n");

    // The flag asks for the whole log. The report that follows takes up whatever is outstanding,
    // so the tap's result holds the lines of that tap.
    CommandRunner whole(true);
    (void)whole.report();  // what the start asked
    const CommandRunner::Result all = whole.run(Command::parse("tap Yes"));
    EXPECT_NE(all.output.find("  log: 1\n"
                              "  log: CsvData::save: cannot write /save/Item.csv: Permission denied\n"
                              "  log: 2\n"),
              std::string::npos)
        << all.output;
}

TEST_F(CommandRunnerTest, ATapSaysWhatTookItOrWhatHeldItBack)
{
    // Returns the first line of the output, the one that tells what became of the touch, and
    // records a failure if the command is refused.
    const auto firstLine = [this](const std::string& line) {
        const CommandRunner::Result result = run(line);
        EXPECT_TRUE(result.ok) << result.error;
        return result.output.substr(0, result.output.find('\n'));
    };
    EXPECT_EQ(firstLine("tap Yes"), "tap: taken by Yes button");
    EXPECT_EQ(firstLine("tap 600 1000"), "tap: nothing takes a touch at (600, 1000)");

    // Covers the whole canvas and stands ahead of the buttons through its global z, but does not
    // swallow. It hears a touch first and still leaves it to a widget below, or to nothing.
    addListener(screen(), "relay", false, {640, 1136}, 255.0f);
    EXPECT_EQ(firstLine("tap 600 1000"), "tap: heard by relay eng::Node, which let it pass; nothing else takes it");
    EXPECT_EQ(firstLine("press 200 300"), "press: taken by Yes button") << "the relay only listens in";
    // The press above left the finger down, and the taps that follow need it up.
    ASSERT_TRUE(run("release 200 300").ok);

    // At 1000 it stands ahead of the relay at 255 and swallows the touch, so neither the relay nor
    // the button gets it. The empty name is what the message prints as "(no name)".
    eng::Node* block = addListener(screen(), "", true, {640, 1136}, 1000.0f);
    EXPECT_EQ(firstLine("tap 200 300"), "tap: held back by a touch block, (no name) eng::ColorLayer");
    block->removeFromParent();

    eng::Scene* next = eng::Scene::create();
    Events nextEvents;
    addButton(next, "next", {200, 300}, nextEvents);
    eng::Director::getInstance().replaceSceneWithFade(next, 1.0f, eng::Color3B::WHITE);
    // A tenth of a second is 6 frames of a fade that lasts 60, so the tap falls while it is
    // running.
    ASSERT_TRUE(run("wait 0.1").ok);
    EXPECT_EQ(firstLine("tap 200 300"), "tap: held back by the fade: no touch is delivered while it runs");
    // Two pairs, from the first tap and from the press and release. The tap held back by the block
    // and the one during the fade add nothing.
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED, Type::BEGAN, Type::ENDED}));
    EXPECT_TRUE(nextEvents.empty());
}

// A layer over the lower half of the screen that shows something: the widgets under it are not
// offered, and one named is refused with what covers it; children of a covering layer still reach.
TEST_F(CommandRunnerTest, OnlyWidgetsThatATapAtTheirCentreReachesAreOffered)
{
    // Reaches up to y = 500, so it covers "Yes" at 300 and leaves both "ok" buttons at 700 free.
    eng::Node* cover = addListener(screen(), "", true, {640, 500}, 0.0f);
    cover->setOpacity(128);
    Events obj;
    // The panel is a child of the cover, so its button comes ahead of the layer that swallows
    // touches for everything beneath it.
    addButton(addPanel(cover, "front", {0, 0}, {640, 500}), "obj", {500, 100}, obj);

    const std::string look = run("look").output;
    EXPECT_NE(look.find("widgets:\n"
                        "  left/ok  button at (160, 700)\n"
                        "  right/ok  button at (480, 700)\n"
                        "  front/obj  button at (500, 100)\n"),
              std::string::npos)
        << look;
    const CommandRunner::Result covered = run("tap Yes");
    EXPECT_FALSE(covered.ok);
    EXPECT_EQ(covered.error, "no widget named \"Yes\" takes a tap now:\n"
                             "  Yes  button at (200, 300): (no name) eng::ColorLayer takes a tap there first\n"
                             "the widgets that take a tap:\n"
                             "  left/ok  button at (160, 700)\n"
                             "  right/ok  button at (480, 700)\n"
                             "  front/obj  button at (500, 100)");
    // Neither the look nor the refused tap has run a frame.
    EXPECT_EQ(frame(), 0u);
    ASSERT_TRUE(run("tap front/obj").ok);
    EXPECT_EQ(obj, (Events{Type::BEGAN, Type::ENDED}));
    EXPECT_TRUE(yes.empty());

    // The incoming screen's widget is held back until its fade ends.
    eng::Scene* next = eng::Scene::create();
    Events nextEvents;
    addButton(next, "next", {320, 568}, nextEvents);
    eng::Director::getInstance().replaceSceneWithFade(next, 1.0f, eng::Color3B::WHITE);
    ASSERT_TRUE(run("wait 0.1").ok);
    EXPECT_NE(run("look").output.find("widgets: none takes a tap while a fade runs; `wait` lets it go on\n"),
              std::string::npos);
    EXPECT_EQ(run("tap next").error, "no widget named \"next\" takes a tap now:\n"
                                     "  next  button at (320, 568): the fade holds every touch back\n"
                                     "the widgets that take a tap: none while a fade runs; `wait` lets it go on");
    // The fade lasts one second and a tenth of it has passed, so another full second is sure to
    // end it.
    ASSERT_TRUE(run("wait 1").ok);
    ASSERT_TRUE(run("tap next").ok);
    EXPECT_EQ(nextEvents, (Events{Type::BEGAN, Type::ENDED}));
}

// Reading the screen and the lifecycle hooks hand records to the pool; they go with the command.
TEST_F(CommandRunnerTest, ACommandThatRunsNoFrameFreesWhatItMade)
{
    int destroyed = 0;
    // The section is called while the screen is being reported, so each look makes one node. The
    // node raises the counter when it is destroyed, and since nobody retains it, that happens when
    // the pool is cleared.
    ScreenReport::setGameSection([&destroyed](std::ostream&) { eng::test::ProbeNode::create(&destroyed); });
    ASSERT_TRUE(run("look").ok);
    EXPECT_EQ(destroyed, 1);
    ASSERT_TRUE(run("look").ok);
    EXPECT_EQ(destroyed, 2);
    // The section is static and captures a local variable, so it must not outlive this test. Left
    // in place, it would also make a node during the background command below and bring the count
    // to 4 instead of 3.
    ScreenReport::setGameSection(nullptr);

    RecordingApplication application;
    application.onBackground = [&destroyed] { eng::test::ProbeNode::create(&destroyed); };
    ASSERT_TRUE(run("background").ok);
    EXPECT_EQ(destroyed, 3);
    // With no frame run, the pool cannot have been emptied by the frame loop; the commands
    // themselves did it.
    EXPECT_EQ(frame(), 0u);
    EXPECT_EQ(eng::AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(CommandRunnerTest, HelpListsTheCommands)
{
    const CommandRunner::Result help = run("help");
    ASSERT_TRUE(help.ok);
    // Compared with Command::help itself, so the test still holds when a command is added there.
    EXPECT_EQ(help.output, "the commands:\n" + Command::help());
    EXPECT_EQ(frame(), 0u);
}

TEST_F(CommandRunnerTest, LogPrintsTheLinesOfTheLastCommandThatRanTheGame)
{
    screen()->getChildByName<eng::ui::Button*>("Yes")->addTouchEventListener([](eng::Ref*, Type type) {
        // Prints the event as its number: 0 for BEGAN and 2 for ENDED.
        eng::log("Yes %d", static_cast<int>(type));
    });
    // Logged ahead of the command, so it must not be counted among that command's lines.
    eng::log("before");
    ASSERT_TRUE(run("tap Yes").ok);

    EXPECT_EQ(run("log").output, "log: Yes 0\nlog: Yes 2\n");
    ASSERT_TRUE(run("look").ok);
    EXPECT_FALSE(run("tap nothing").ok);
    EXPECT_EQ(run("log").output, "log: Yes 0\nlog: Yes 2\n") << "reading and failing leave the mark";
    // A wait runs the game and so moves the mark, even though its frames log nothing.
    ASSERT_TRUE(run("wait 0.1").ok);
    EXPECT_EQ(run("log").output, "log: no lines since the last command\n");
}

TEST_F(CommandRunnerTest, TypeWritesIntoTheEditBoxBeingEdited)
{
    eng::ui::EditBox* box = eng::ui::EditBox::create({300, 60}, eng::ui::Scale9Sprite::create("white.png"));
    box->setName("note");
    box->setPosition(320, 1000);
    screen()->addChild(box);
    const CommandRunner::Result early = run("type hello");
    EXPECT_FALSE(early.ok);
    EXPECT_EQ(early.error, "no edit box is being edited; tap one first");

    // The tap is what starts the editing; without it there is no box for the text to go to, as the
    // first attempt shows.
    ASSERT_TRUE(run("tap note").ok);
    // All that follows the command word is the text, so the two spaces in a row have to arrive
    // unchanged.
    const CommandRunner::Result typed = run("type see you  at 5");

    ASSERT_TRUE(typed.ok) << typed.error;
    EXPECT_EQ(box->getText(), "see you  at 5");
    EXPECT_NE(typed.output.find("  note  edit box, editing \"see you  at 5\"\n"), std::string::npos) << typed.output;
}

TEST_F(CommandRunnerTest, ReturnClosesTheKeyboardOfTheEditBoxBeingEdited)
{
    eng::ui::EditBox* box = eng::ui::EditBox::create({300, 60}, eng::ui::Scale9Sprite::create("white.png"));
    box->setName("note");
    box->setPosition(320, 1000);
    screen()->addChild(box);
    const CommandRunner::Result early = run("return");
    EXPECT_FALSE(early.ok);
    EXPECT_EQ(early.error, "no edit box is being edited; tap one first");

    ASSERT_TRUE(run("tap note").ok);
    ASSERT_TRUE(run("type see you").ok);
    const CommandRunner::Result closed = run("return");

    ASSERT_TRUE(closed.ok) << closed.error;
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "see you");
    // The text stays in the box, but the report no longer calls it "editing".
    EXPECT_NE(closed.output.find("  note  edit box \"see you\"\n"), std::string::npos) << closed.output;
    // Closing the keyboard ends the editing, so typing is refused again until a box is tapped.
    EXPECT_FALSE(run("type more").ok) << "the keyboard is closed";
}

TEST_F(CommandRunnerTest, BackgroundAndForegroundGoThroughTheApplication)
{
    // Comes before the application below is constructed, which is the case of having nobody to
    // send the hook to.
    const CommandRunner::Result none = run("background");
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, "no application is running");

    // Constructing it is enough for the commands to find it; nothing else is registered.
    RecordingApplication application;
    // Being refused, it must not reach the hook: a call recorded here would put "foreground" first
    // in the list checked at the end.
    EXPECT_FALSE(run("foreground").ok) << "not in the background yet";
    const CommandRunner::Result background = run("background");
    ASSERT_TRUE(background.ok);
    EXPECT_TRUE(runner.isInBackground());
    EXPECT_NE(background.output.find("frame loop: stopped\n"), std::string::npos) << background.output;
    EXPECT_FALSE(run("background").ok);
    const CommandRunner::Result tap = run("tap Yes");
    EXPECT_FALSE(tap.ok);
    EXPECT_EQ(tap.error, "the app is in the background: nothing runs until foreground");
    const CommandRunner::Result wait = run("wait 1");
    EXPECT_FALSE(wait.ok);
    // Commands that need frames are all refused with the same text, since no frame would come to
    // carry them out.
    EXPECT_EQ(wait.error, tap.error);
    EXPECT_EQ(frame(), 0u) << "no frame runs while the loop is stopped";
    // Looking needs no frame, so it works in the background too and gives the stopped loop as the
    // reason that no widget is offered.
    EXPECT_NE(run("look").output.find("widgets: none takes a tap while the frame loop is stopped\n"), std::string::npos);

    ASSERT_TRUE(run("foreground").ok);
    ASSERT_TRUE(run("tap Yes").ok);
    // One call of each: the second background command was refused before it reached the
    // application.
    EXPECT_EQ(application.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(yes, (Events{Type::BEGAN, Type::ENDED}));
}

TEST_F(CommandRunnerTest, QuitEndsWithoutRunningAFrame)
{
    const CommandRunner::Result quit = run("quit");
    EXPECT_TRUE(quit.ok);
    // A successful result with a flag of its own, which lets the caller tell the end of the
    // session from a command that merely succeeded.
    EXPECT_TRUE(quit.quit);
    EXPECT_EQ(frame(), 0u);
}

} // namespace
} // namespace host
