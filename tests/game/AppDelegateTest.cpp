/*
 * Starts the whole application and checks what launch, background and foreground leave in the
 * engine, the game's managers, the saved files, the recorded Java calls and the log. The fixture
 * empties the search paths before a test and deletes the application after it. In between, a test
 * first picks its tables or writes saved files, then calls start, then triggers the application's
 * callbacks. That order matters, because the launch itself finishes or removes interrupted saves
 * and builds the title from the layouts it finds.
 */
#include "AppDelegate.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TextureManager.h"
#include "Models/Condition.h"
#include "Scenes/GameScene.h"
#include "Scenes/TitleScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "jni/StartHook.h"
#include "tests/game/support/GameTest.h"

namespace {

using game::test::GameTest;

eng::Director& director()
{
    return eng::Director::getInstance();
}

// Starts the game as the platform does: the start hook, then the application's run.
class AppDelegateTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Starting from an empty list shows that the folders found after a launch were added by
        // the launch itself.
        eng::FileUtils::getInstance().setSearchPaths({});
    }
    void TearDown() override
    {
        // The application outlives start, and the start hook test asserts that none exists when it
        // begins, so one left behind would make it fail. Deleting null does nothing, which covers
        // a test that never started one.
        delete eng::Application::getInstance();
        GameTest::TearDown();
    }

    // The hook must come first, because it creates the application that getInstance returns on the
    // next line. The result is what run reports, so a test can expect a failed launch as well as a
    // good one.
    static bool start()
    {
        startApplication();
        return eng::Application::getInstance()->run();
    }
    static eng::Application* app() { return eng::Application::getInstance(); }

    // The Java calls as "method(arguments)".
    static std::vector<std::string> javaCalls()
    {
        std::vector<std::string> calls;
        for (const eng::JavaCall& call : eng::JavaBridge::getCalls()) {
            std::string text = call.methodName + "(";
            for (size_t i = 0; i < call.arguments.size(); ++i) {
                const eng::JavaArgument& argument = call.arguments[i];
                // The separator goes before each argument but the first, giving for example
                // "push(Look for the spear., 8, 1)" for one string and two numbers. An argument of
                // another type would add only its separator.
                text += i > 0 ? ", " : "";
                if (const auto* string = std::get_if<std::string>(&argument))
                    text += *string;
                else if (const auto* number = std::get_if<int>(&argument))
                    text += std::to_string(*number);
            }
            calls.push_back(text + ")");
        }
        return calls;
    }
};

// Calls the hook without run, so the single Android log line and the delegate are the hook's own
// work.
TEST_F(AppDelegateTest, StartHookLogsAndCreatesTheDelegateOnce)
{
    ASSERT_EQ(app(), nullptr);
    startApplication();
    ASSERT_NE(dynamic_cast<AppDelegate*>(app()), nullptr);
    ASSERT_EQ(eng::androidLogLines().size(), 1u);
    EXPECT_EQ(eng::androidLogLines()[0].priority, eng::AndroidLogPriority::Debug);
    EXPECT_EQ(eng::androidLogLines()[0].tag, "main");

    eng::Application* first = app();
    startApplication();
    EXPECT_EQ(app(), first) << "a second call keeps the delegate";
}

TEST_F(AppDelegateTest, LaunchSetsUpTheViewTheClockAndTheSearchPathThenRunsTheTitle)
{
    ASSERT_TRUE(start());

    const eng::GLContextAttrs& attributes = eng::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attributes.redBits, attributes.greenBits, attributes.blueBits, attributes.alphaBits,
                                attributes.depthBits, attributes.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));

    const eng::GLView* view = director().getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "Kelvanor");
    EXPECT_EQ(view->getFrameRect(), (eng::Rect{0.0f, 0.0f, 640.0f, 1136.0f}));
    EXPECT_EQ(view->getFrameZoom(), 1.0f);
    EXPECT_EQ(view->getDesignResolutionSize(), (eng::Size{640.0f, 1136.0f}));
    EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::SHOW_ALL);
    // The float nearest to 1/60 of a second, compared exactly.
    EXPECT_EQ(director().getAnimationInterval(), 0.016666668f);
    EXPECT_TRUE(eng::Device::isKeepScreenOn());

    const std::vector<std::string> folders(Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end());
    EXPECT_EQ(eng::FileUtils::getInstance().getSearchPaths(), folders);
    std::vector<std::string> logged;
    for (const std::string& line : eng::Log::lines()) {
        // A search from the end limited to position 0 can match only at the start of the line, so
        // this is a prefix test. The lines are kept in log order, and the comparison below
        // therefore checks the order of the folders too.
        if (line.rfind("res", 0) == 0)
            logged.push_back(line);
    }
    EXPECT_EQ(logged, folders) << "each folder is logged as it is added";

    EXPECT_EQ(eng::Audio::getInstance().getPreloadedMusic(),
              (std::vector<std::string>{"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"}));

    const eng::Scene* running = director().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(director().isInTransition()) << "the first scene runs without a transition";
    // An assertion that stops the test, since the next lines take the child at index 0.
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<const TitleScene*>(running->getChildren().at(0)), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentLayer(), running->getChildren().at(0));
}

TEST_F(AppDelegateTest, LaunchRemovesWhatAKilledSaveLeftBehind)
{
    // No process has this id: the kernel's ids stop below 2^22.
    const std::string stale = writablePath() + "Condition.csv.tmp99999999";
    // The text breaks off in the middle of a row, as a save killed while writing would leave it.
    // The number at the end of the name is a process id, and with no such process running the
    // launch takes the file for abandoned.
    writeSaved("Condition.csv.tmp99999999", "id,isComplate,memo\n2001,1");
    ASSERT_TRUE(start());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(eng::Log::contains("FileUtils: removed " + stale));
}

// A commit of two tables killed after its record: the launch renames what is left of it before any
// table is read, and the game goes on from the new contents of both.
TEST_F(AppDelegateTest, LaunchFinishesAnInterruptedCommitBeforeAnyTableIsRead)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    // The paths are set just long enough to read the game's own tables, then emptied again so that
    // the launch starts as in the other tests.
    files.setSearchPaths({Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()});
    const std::string hints = files.getStringFromFile("Hint_English.csv");
    const std::string conditions = files.getStringFromFile("Condition.csv");
    files.setSearchPaths({});
    // The old contents go under the final names and the changed ones under temporary names, so
    // what the game reads later tells which version won.
    writeSaved("Hint_English.csv", hints);
    writeSaved("Condition.csv", conditions);
    // No process has this id: the kernel's ids stop below 2^22.
    writeSaved("Hint_English.csv.tmp99999999", Vantor::Common::replaceString(hints, "\n3001,", "\n3001,X"));
    // Changes the second cell of row 2001 from 0 to 1, which is what the check on TUTORIAL_DONE
    // looks for after the launch.
    writeSaved("Condition.csv.tmp99999999", Vantor::Common::replaceString(conditions, "2001,0,", "2001,1,"));
    // The record names both temporary files and closes with an end line. It is written last, once
    // both files it lists are in place.
    writeSaved(eng::FileUtils::COMMIT_RECORD,
               "kelvanor commit\nCondition.csv.tmp99999999\nHint_English.csv.tmp99999999\nend\n");
    ASSERT_TRUE(start());
    EXPECT_FALSE(isSaved(eng::FileUtils::COMMIT_RECORD));
    // The table is requested as Hint.csv although the saved file is Hint_English.csv: the manager
    // picks the file of the language. The leading X exists only in the temporary version.
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Hint.csv")->getValue("3001", "text").front(), 'X');
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_DONE)->isComplate());
    EXPECT_TRUE(eng::Log::contains("FileUtils: finished the interrupted save of " + writablePath() + "Condition.csv"));
}

TEST_F(AppDelegateTest, LaunchPreloadsTheListedImages)
{
    useFixtureTables("preload");  // 30 pictures, searched before the game's folders
    ASSERT_TRUE(start());
    // Nothing is loaded yet when run returns; the images come with the next frame, so the count
    // goes from 0 to 30 + 1.
    EXPECT_EQ(TextureManager::getInstance()->getLoadedCount(), 0);
    frames(1);
    EXPECT_EQ(TextureManager::getInstance()->getLoadedCount(), 31) << "30 pictures and the sprite sheet";
}

TEST_F(AppDelegateTest, LaunchKeepsAViewThatExists)
{
    // Title, size and zoom all differ from what the launch would choose, so a replaced view would
    // show. The launch still sets its design resolution on the existing view.
    eng::GLView* existing = eng::GLView::createWithRect("host", eng::Rect{0.0f, 0.0f, 320.0f, 568.0f}, 2.0f);
    director().setOpenGLView(existing);
    ASSERT_TRUE(start());
    EXPECT_EQ(director().getOpenGLView(), existing);
    EXPECT_EQ(existing->getTitle(), "host");
    EXPECT_EQ(existing->getDesignResolutionSize(), (eng::Size{640.0f, 1136.0f}));
}

TEST_F(AppDelegateTest, LaunchWithoutATitleLayoutReportsFailure)
{
    useFixtureTables("brokenLayouts");
    // The failure shows in three places: the return value, the absence of a running scene and the
    // log.
    EXPECT_FALSE(start());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_TRUE(eng::Log::contains("the title screen cannot be built"));
}

TEST_F(AppDelegateTest, BackgroundBeforeTheClearCancelsSavesAndSchedulesTheCurrentHint)
{
    useFixtureTables("languages");
    ASSERT_TRUE(start());
    advance(1.0);
    // Drops the calls made during the launch, so the lists below hold only what the callback under
    // test adds.
    eng::JavaBridge::clearCalls();

    app()->applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    // The order is part of the check: the pending notification is cancelled before the new one is
    // scheduled, so the cancel cannot remove the new one.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"deletePush(1)", "push(Look for the spear., 8, 1)"}));
    EXPECT_TRUE(isSaved("Condition.csv"));
    EXPECT_TRUE(isSaved("Hint_English.csv"));
    EXPECT_FALSE(eng::KeyValueStore::getInstance().hasKey(DataManager::TIME)) << "no play time on the title";
    EXPECT_FALSE(eng::KeyValueStore::getInstance().hasKey(DataManager::TOUCH_COUNT));

    const unsigned long frame = director().getFrameIndex();
    advance(1.0);
    EXPECT_EQ(director().getFrameIndex(), frame) << "the frame loop stands still";

    eng::JavaBridge::clearCalls();
    eng::Log::clear();
    app()->applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(eng::Log::contains("App delegate"));
    // Coming back cancels the notification and schedules no other.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"deletePush(1)"}));
}

TEST_F(AppDelegateTest, BackgroundOverTheGameScreenAlsoSavesPlayTimeAndTaps)
{
    ASSERT_TRUE(start());
    eng::Scene* game = SceneManager::getInstance()->scene(SceneManager::GAME);
    ASSERT_NE(game, nullptr);
    director().replaceScene(game);
    // One frame lets the new scene take over before the current layer is asked for.
    frames(1);
    auto* screen = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentLayer());
    ASSERT_NE(screen, nullptr);
    // The fraction is cut off and not rounded: 75.8 is saved as 75.
    screen->playTime = 75.8f;
    screen->touchCount = 12;

    app()->applicationDidEnterBackground();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 75);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 12);
}

TEST_F(AppDelegateTest, BackgroundAfterTheClearSchedulesNothing)
{
    useFixtureTables("languages");
    ASSERT_TRUE(start());
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    eng::JavaBridge::clearCalls();
    app()->applicationDidEnterBackground();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"deletePush(1)"}));
    // The tables are still saved after the clear; only the notification is left out.
    EXPECT_EQ(savedCell("Condition.csv", "2002", "isComplate"), "1");
}

TEST_F(AppDelegateTest, BackgroundWithAnEmptyHintTableSchedulesNothing)
{
    // With no hint to show, the old notification is still cancelled, and a log line gives the
    // reason why none follows.
    useFixtureTables("hints/empty");
    ASSERT_TRUE(start());
    eng::JavaBridge::clearCalls();
    app()->applicationDidEnterBackground();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"deletePush(1)"}));
    EXPECT_TRUE(eng::Log::contains("no current hint, so no notification is scheduled"));
}

TEST_F(AppDelegateTest, ForegroundWithoutABackgroundStillCancels)
{
    ASSERT_TRUE(start());
    eng::JavaBridge::clearCalls();
    // The callback does not depend on an earlier background call, so it can be made right after a
    // launch.
    app()->applicationWillEnterForeground();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"deletePush(1)"}));
}

} // namespace
