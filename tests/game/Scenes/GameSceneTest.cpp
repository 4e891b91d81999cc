/*
 * Runs the real game screen on simulated frames and touches and checks what shows, what sounds and
 * what is saved. A test starts a run, steps past the delayed start where it needs the bars, acts
 * through taps or manager calls, then reads the node tree, the managers, the log and the audio
 * records. Where close-ups matter, probe views are pushed onto the stack above the main room; they
 * write to one shared journal, so the order of loading and removal can be compared as text. Loops
 * whose cases change saved state call freshInstall first, or one case would leak into the next.
 */
#include "Scenes/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "ObjectLayers/HomeLayer.h"
#include "Scenes/ClearScene.h"
#include "Scenes/MemoLayer.h"
#include "Scenes/TutorialLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/GameScreenTest.h"
#include "tests/game/support/ProbeView.h"

namespace {

using game::test::GameScreenTest;
using game::test::ProbeView;

// The start call-back runs 2 s after the scene starts.
constexpr double START_SECONDS = 2.0;

eng::Director& director()
{
    return eng::Director::getInstance();
}

eng::EventDispatcher& dispatcher()
{
    return director().getEventDispatcher();
}

// The condition is dereferenced without a check, so the type must be one for which the progress
// manager returns an object.
bool isComplete(ProgressManager::ConditionType type)
{
    return ProgressManager::getInstance()->getCondition(type)->isComplate();
}

// Adds the lookups these tests share to the screen fixture. Those that go through game() work on
// the current game screen, so a run has to be started before they are called.
class GameSceneTest : public GameScreenTest {
protected:
    // The game screen of a later run, with the start call-back behind it.
    GameScene* startGame()
    {
        GameScene* scene = runGame();
        // The extra frame carries the clock clearly past the 2 s mark, so that rounding in the
        // summed steps cannot leave the call-back waiting.
        advance(START_SECONDS + FRAME);
        return scene;
    }
    // A missing node counts as hidden, so a false result does not prove that the node exists. The
    // node's own flag is what counts: the bride test expects sea1/obj to be shown while its parent
    // sea1 is hidden.
    static bool shown(const std::string& path)
    {
        const eng::Node* node = sceneNode(path);
        return node != nullptr && node->isVisible();
    }
    // The main room is counted too, so 1 means that no close-up is open.
    static size_t stackSize() { return game()->getObjectLayers().size(); }
    // Touch blockers on the screen: invisible layers ahead of every widget.
    static int blockerCount()
    {
        int count = 0;
        // A blocker is told by its global order alone, and just the direct children are looked at.
        // The exact comparison works because 1000 has an exact float value; a blocker placed at
        // another order would be missed here.
        for (const eng::Node* child : game()->getChildren())
            count += child->getGlobalZOrder() == 1000.0f ? 1 : 0;
        return count;
    }
    // Searches the direct children by type. Null is a normal answer and means that no tutorial is
    // up.
    static TutorialLayer* tutorial()
    {
        for (eng::Node* child : game()->getChildren()) {
            if (auto* layer = dynamic_cast<TutorialLayer*>(child))
                return layer;
        }
        return nullptr;
    }
    // The fish are the scene nodes named 1 to 11. A name that is missing or is no image gives a
    // null entry instead of a shorter list, so the index still matches the name less one.
    static std::vector<eng::ui::ImageView*> fishes()
    {
        std::vector<eng::ui::ImageView*> found;
        for (int i = 1; i <= 11; ++i)
            found.push_back(dynamic_cast<eng::ui::ImageView*>(sceneNode(std::to_string(i))));
        return found;
    }
    // Press at startX, move to endX and release, all at one height.
    static void swipe(float startX, float endX)
    {
        // 568 is half the canvas height of 1136. No frame runs between the three calls, so the
        // swipe has distance but takes no time.
        dispatcher().touchBegan(startX, 568.0f);
        dispatcher().touchMoved(endX, 568.0f);
        dispatcher().touchEnded(endX, 568.0f);
    }
    static void useItem(ItemManager::ItemType type)
    {
        // The mark is also written to the tables, because callers use this before the screen is
        // built and expect the new screen to find the item used.
        ItemManager::getInstance()->getItem(type)->use();
        CsvManager::getInstance()->saveAll();
    }
    // GoogleTest builds a new fixture for each test, so the journal starts empty. It is shared
    // with the probes, which lets a test read what a probe wrote while it was being removed.
    ProbeView::Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(GameSceneTest, LayoutWithoutTheFooterBuildsNoScreen)
{
    useFixtureTables("brokenLayouts");
    // The scene is requested directly instead of through runGame, so the failed build is seen as a
    // null return and no half-built scene is started.
    EXPECT_EQ(SceneManager::getInstance()->scene(SceneManager::GAME), nullptr);
    EXPECT_TRUE(eng::Log::contains("GameScene.csb: no node \"footer\""));
    EXPECT_EQ(screen(), nullptr) << "no current screen layer is recorded";
}

// A later run from start to finish: the bars and the music come 2 s after the scene starts, the memo
// swipe is enabled then, and the main room is the one view of the stack.
TEST_F(GameSceneTest, LaterRunShowsTheBarsAndStartsTheMusicTwoSecondsAfterTheStart)
{
    DataManager::getInstance()->saveBgmVolume(50);
    ASSERT_NE(runGame(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_NE(home(), nullptr);
    // Stops one frame short of the mark, where nothing delayed may have happened yet. The single
    // frame below then crosses it, which pins the moment to one frame.
    advance(START_SECONDS - FRAME);
    EXPECT_FALSE(shown("header"));
    EXPECT_FALSE(shown("footer"));
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying());

    frames(1);
    EXPECT_TRUE(shown("header"));
    EXPECT_TRUE(shown("footer"));
    // Both bars stand 100 points outside the canvas in the frame that shows them: 1136 + 100 =
    // 1236 at the top and 0 - 100 at the bottom.
    EXPECT_EQ(sceneNode("header")->getPositionY(), 1236.0f);
    EXPECT_EQ(sceneNode("footer")->getPositionY(), -100.0f);
    EXPECT_FALSE(shown("header/layer"));
    EXPECT_FALSE(shown("footer/layer"));
    const eng::Audio& audio = eng::Audio::getInstance();
    EXPECT_EQ(audio.getBackgroundMusicFileName(), "bgm_game.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicLooping());
    // The saved volume of 50 is half of full scale and multiplies the music's own level: 0.4 * 0.5
    // = 0.2.
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.4f * 0.5f);
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    EXPECT_EQ(tutorial(), nullptr);
    // With the main room alone on the stack there are arrows and no back button; an open close-up
    // turns this round.
    EXPECT_TRUE(shown("footer/left"));
    EXPECT_TRUE(shown("footer/right"));
    EXPECT_FALSE(shown("footer/back"));
}

TEST_F(GameSceneTest, FirstRunOpensTheTutorialBehindATwoSecondBlockAndTheBarsComeWhenItGoes)
{
    ASSERT_NE(runGame(false), nullptr);
    advance(START_SECONDS + FRAME);
    ASSERT_NE(tutorial(), nullptr);
    // The tutorial counts as done as soon as it opens, not when it is closed, so leaving halfway
    // through does not undo the mark.
    EXPECT_TRUE(isComplete(ProgressManager::TUTORIAL_DONE));
    EXPECT_FALSE(shown("header"));
    EXPECT_FALSE(shown("footer"));
    // The music does not wait for the tutorial to go, unlike the bars.
    EXPECT_EQ(eng::Audio::getInstance().getBackgroundMusicFileName(), "bgm_game.mp3");
    EXPECT_EQ(blockerCount(), 1);
    // The blocker went up at the 2 s mark, one frame ago, so 2 s more end just past its life.
    advance(2.0);
    EXPECT_EQ(blockerCount(), 0);

    // No frame is stepped after the removal, so the bars have to appear within this very call.
    tutorial()->removeFromParent();
    EXPECT_TRUE(shown("header"));
    EXPECT_TRUE(shown("footer"));
    EXPECT_EQ(sceneNode("header")->getPositionY(), 1236.0f);
}

// Cases: what is up when the tap comes.
TEST_F(GameSceneTest, TapsAreCountedUnlessTheMenuOrTheTutorialIsOpenOrABlockerIsUp)
{
    struct Case {
        const char* name;
        void (*before)();
        // Lambdas without captures convert to this plain pointer, so a case can reach the managers
        // but no local of the test.
        int counted;
    };
    for (const Case& c : {Case{"nothing", [] {}, 1},
                          Case{"menu open", [] { GameManager::getInstance()->setMenuLayerFlg(true); }, 0},
                          Case{"tutorial open", [] { GameManager::getInstance()->setTutorialFlg(true); }, 0},
                          Case{"touch blocker", [] { GameManager::getInstance()->createTouchBlockLayer(1.0f); }, 0}}) {
        SCOPED_TRACE(c.name);
        freshInstall();
        // Starting from 5 makes the counted tap the sixth, which is the number looked for in the
        // log; a refused tap leaves the count at 5.
        DataManager::getInstance()->saveTouchCount(5);
        GameScene* scene = startGame();
        // Cleared after the start and before the tap, so a line logged while the screen was being
        // built cannot satisfy the checks below.
        eng::Log::clear();
        c.before();
        tapCentre();
        EXPECT_EQ(scene->touchCount, 5 + c.counted);
        EXPECT_EQ(eng::Log::contains("タッチ 6 回"), c.counted == 1);
        // The clock has run slightly over 2 s by the time of the tap, and the logged time shows
        // whole seconds, hence 0:00:02.
        EXPECT_EQ(eng::Log::contains("じかん0:00:02"), c.counted == 1);
    }
}

TEST_F(GameSceneTest, PressesOfTheArrowsAndTheBackButtonAreCountedLikeAnyTap)
{
    useFixtureTables("views");
    GameScene* scene = startGame();
    tapSceneNode("footer/right");
    EXPECT_EQ(scene->touchCount, 1);
    advance(0.25);  // past the turn's touch block
    // The back button shows above the main room only, so a view is pushed first. The one press
    // then does two things: it raises the count to 2 and takes the view off again.
    home()->showNextLayer(ProbeView::create("A", journal));
    tapSceneNode("footer/back");
    EXPECT_EQ(scene->touchCount, 2);
    EXPECT_EQ(stackSize(), 1u);
}

// Cases: where the swipe begins and how far left it goes; both limits are strict.
TEST_F(GameSceneTest, MemoSwipeNeedsMoreThanFortyPointsLeftwardFromBeyondSixHundred)
{
    struct Case {
        float startX;
        float endX;
        bool opens;
    };
    GameScene* scene = startGame();
    ASSERT_NE(scene, nullptr);
    // 601 to 560 is 41 points and opens the pad, while 601 to 561 is exactly 40 and does not. A
    // start at 600 fails however far it goes, here 200 points, and the last case moves to the
    // right.
    for (const Case& c : {Case{601.0f, 560.0f, true}, Case{601.0f, 561.0f, false}, Case{600.0f, 400.0f, false},
                          Case{639.0f, 100.0f, true}, Case{620.0f, 640.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.startX << " to " << c.endX);
        // Each case starts with no pad, once the last one has slid in and its touch block has gone.
        advance(0.4);
        scene->removeChildByName(MemoLayer::NAME);
        swipe(c.startX, c.endX);
        const auto* memo = scene->getChildByName<MemoLayer*>(MemoLayer::NAME);
        // A pad that exists but is hidden counts as not opened.
        EXPECT_EQ(memo != nullptr && memo->isVisible(), c.opens);
    }
}

TEST_F(GameSceneTest, PlayClockRunsEveryFrameAndSaveTruncatesToWholeSeconds)
{
    DataManager::getInstance()->saveTime(10);
    GameScene* scene = runGame();
    // The saved whole seconds are the starting value, and no frame has been added to them yet.
    EXPECT_EQ(scene->playTime, 10.0f);
    advance(1.0);
    // One second is the sum of 60 small float steps, so the result is compared with a tolerance
    // instead of exactly.
    EXPECT_NEAR(scene->playTime, 11.0f, 1e-3);
    // Rounding would turn 59.9 into 60, so a saved 59 shows that the fraction is cut off.
    scene->playTime = 59.9f;
    scene->touchCount = 3;
    scene->save();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 59);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 3);
}

TEST_F(GameSceneTest, LeavingTheScreenSavesOnceMoreAndDisablesTheMemoSwipe)
{
    GameScene* scene = startGame();
    ASSERT_TRUE(MemoManager::getInstance()->enabled);
    scene->playTime = 12.5f;
    scene->touchCount = 4;
    // Resetting the director takes the running screen down, which is when the last save happens:
    // 12.5 is stored as 12. Treat the scene pointer as dead from here on; the checks below read
    // the managers.
    director().reset();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 12);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 4);
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
}

// The whole road of a close-up: pushed by a view, closed by the back button.
TEST_F(GameSceneTest, BackButtonSavesShowsAndRefreshesTheViewBelowThenClosesAndPopsTheTop)
{
    useFixtureTables("views");
    GameScene* scene = startGame();
    ProbeView* a = ProbeView::create("A", journal);
    home()->showNextLayer(a);
    // The second view is pushed by the first and not by the room, since whichever view is on top
    // opens the next one.
    a->showNextLayer(ProbeView::create("B", journal));
    frames(1);  // as after the taps that open them: the stack holds the views alone
    // Each push loads just the new view: A is not loaded again when B covers it. The count is 0
    // because the views were pushed by calls, not by taps.
    EXPECT_EQ(*journal, (std::vector<std::string>{"load A touches 0", "load B touches 0"}));
    ASSERT_EQ(stackSize(), 3u);
    EXPECT_FALSE(home()->isVisible());
    EXPECT_FALSE(a->isVisible());
    // Pushed views become children of the scene's own layer container, not of the view that opened
    // them.
    EXPECT_EQ(a->getParent(), scene->getLayer());
    EXPECT_TRUE(shown("footer/back"));
    EXPECT_FALSE(shown("footer/left"));
    EXPECT_FALSE(shown("footer/right"));

    journal->clear();
    scene->touchCount = 7;
    // Old sounds are dropped so that the list of effects holds nothing but what the back press
    // plays.
    eng::Audio::getInstance().clearRecords();
    tapSceneNode("footer/back");
    // The press is the eighth tap, and it is saved before the view below is refreshed.
    EXPECT_EQ(*journal, (std::vector<std::string>{"load A touches 8", "gone B"}));
    EXPECT_EQ(stackSize(), 2u);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(shown("footer/back"));
    ASSERT_EQ(eng::Audio::getInstance().getPlayedEffects().size(), 1u);
    EXPECT_EQ(eng::Audio::getInstance().getPlayedEffects()[0].fileName, "switching.mp3");
    EXPECT_FLOAT_EQ(eng::Audio::getInstance().getPlayedEffects()[0].volume, 0.5f);

    // One close-up is left above the room, so this press brings the stack down to the room itself,
    // and the arrows take the back button's place again.
    tapSceneNode("footer/back");
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(home()->isVisible());
    EXPECT_TRUE(shown("footer/left"));
    EXPECT_FALSE(shown("footer/back"));
}

// The main room's particles restart at every refresh while item 1013 is used, which counts its
// refreshes.
TEST_F(GameSceneTest, RemovingTwoOnAStackOfThreeRefreshesEachViewOnceOnItsWayDown)
{
    useFixtureTables("views");
    // The item has to be used before the screen is built, so that the particles already run when
    // the room first appears.
    useItem(ItemManager::CHILI_PEPPER);
    GameScene* scene = startGame();
    ProbeView* a = ProbeView::create("A", journal);
    home()->showNextLayer(a);
    a->showNextLayer(ProbeView::create("B", journal));
    frames(1);
    const auto* particle = dynamic_cast<eng::ParticleSystem*>(homeNode("left/particle"));
    ASSERT_NE(particle, nullptr);
    // The base value is read after the start and both pushes, so refreshes made by those do not
    // enter the difference.
    const unsigned restarts = particle->getRestartCount();
    journal->clear();

    scene->removeObjectLayer(2);
    // Taking B off loads A and then drops B; taking A off refreshes the room, the one restart, and
    // then drops A. A is loaded although it is the next to go, so a removal of two is two full
    // single steps.
    EXPECT_EQ(*journal, (std::vector<std::string>{"load A touches 0", "gone B", "gone A"}));
    EXPECT_EQ(particle->getRestartCount(), restarts + 1);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(home()->isVisible());
    EXPECT_TRUE(shown("footer/left"));
    EXPECT_FALSE(shown("footer/back"));
}

TEST_F(GameSceneTest, TheMainRoomIsNeverPopped)
{
    useFixtureTables("views");
    GameScene* scene = startGame();
    // Remembered so that the end of the test can tell the same room from a newly built one.
    HomeLayer* room = home();
    eng::Log::clear();
    scene->removeObjectLayer();
    EXPECT_TRUE(eng::Log::contains("only the main room is on the stack"));
    EXPECT_EQ(stackSize(), 1u);

    home()->showNextLayer(ProbeView::create("A", journal));
    eng::Log::clear();
    // One view lies above the room, so of the three asked for one is removed and the rest of the
    // request is dropped with a log line.
    scene->removeObjectLayer(3);
    EXPECT_TRUE(eng::Log::contains("removeObjectLayer(3): stopped after 1, before the main room"));
    ASSERT_EQ(stackSize(), 1u);
    EXPECT_EQ(home(), room);
    EXPECT_TRUE(room->isVisible());
    // The stack and the container's children are separate lists, so a room added to the container
    // a second time would not show in the stack size.
    int rooms = 0;
    for (const eng::Node* child : scene->getLayer()->getChildren())
        rooms += dynamic_cast<const HomeLayer*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(rooms, 1) << "the main room is a child of the container exactly once";
}

// Cases: the bride used or not; the backdrops stay hidden over a view without a sea.
TEST_F(GameSceneTest, BackdropIsPlacedForTheBrideWhateverTheTopView)
{
    for (const bool brideUsed : {false, true}) {
        SCOPED_TRACE(brideUsed);
        // Clears what the case before left in the saved data, so that each case starts without the
        // bride used.
        freshInstall();
        useFixtureTables("views");
        if (brideUsed)
            useItem(ItemManager::BRIDE);
        startGame();
        home()->showNextLayer(ProbeView::create("A", journal));
        const eng::Node* sea1 = sceneNode("sea1");
        EXPECT_FALSE(sea1->isVisible());
        EXPECT_FALSE(shown("sea2"));
        // The backdrop is hidden here, yet its position, scale and inner object must still be set.
        // Being hidden is therefore no reason for the scene to skip placing it.
        EXPECT_EQ(sea1->getPositionY(), 707.5f);
        EXPECT_FLOAT_EQ(sea1->getScale(), brideUsed ? 1.13f : 1.21f);
        EXPECT_EQ(shown("sea1/obj"), brideUsed);
    }
}

TEST_F(GameSceneTest, SceneTouchSwitchMutesTheBackButtonAndRaisesTheBlockPanel)
{
    useFixtureTables("views");
    GameScene* scene = startGame();
    home()->showNextLayer(ProbeView::create("A", journal));
    auto* back = dynamic_cast<eng::ui::Button*>(sceneNode("footer/back"));
    // The panel is found as the child tagged 0 of the scene's first child, so changing that tag or
    // the order of the scene's children breaks this lookup.
    const eng::ui::Widget* panel = scene->getChildren().front()->getChildByTag<eng::ui::Widget*>(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isTouchEnabled());

    // The switch moves two things in opposite directions: the back button stops taking touches and
    // the panel starts to. The tap below must then leave both views on the stack.
    GameManager::getInstance()->setGameSceneTouchEnabled(false);
    EXPECT_FALSE(back->isTouchEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    tapNode(back);
    EXPECT_EQ(stackSize(), 2u);

    GameManager::getInstance()->setGameSceneTouchEnabled(true);
    EXPECT_FALSE(panel->isTouchEnabled());
    tapNode(back);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(GameSceneTest, FishStartBeyondTheRightEdgeAndSetOffWithinEightSeconds)
{
    runGame();
    const std::vector<eng::ui::ImageView*> fish = fishes();
    std::vector<bool> setOff(fish.size(), false);
    for (const eng::ui::ImageView* one : fish) {
        // This assertion also guards the frame loop below, which uses the same pointers without a
        // check.
        ASSERT_NE(one, nullptr);
        // The canvas' right edge plus half a fish of 128 points.
        EXPECT_EQ(one->getPositionX(), 704.0f);
        EXPECT_GE(one->getPositionY(), 0.0f);
        EXPECT_LT(one->getPositionY(), 1136.0f);
        // A value equal to its own floor is a whole number, so the start heights have no
        // fractions.
        EXPECT_EQ(one->getPositionY(), std::floor(one->getPositionY()));
    }
    // At 60 frames a second this is 8 s. Positions are read after each frame and a departure is
    // kept once seen, so a fish that is back at the edge by the end still counts.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        frames(1);
        for (size_t i = 0; i < fish.size(); ++i)
            setOff[i] = setOff[i] || fish[i]->getPositionX() < 704.0f;
    }
    EXPECT_EQ(setOff, std::vector<bool>(fish.size(), true));
}

TEST_F(GameSceneTest, ViewFishAreLaidInsideTheAreaLoweredByTheirLength)
{
    runGame();
    // The first two numbers act as the centre of the area, not its corner: 320 with a width of 640
    // gives x from 0 up to 640.
    GameManager::getInstance()->setupFish(eng::Rect{320.0f, 568.0f, 640.0f, 640.0f}, 3.0f, 1.0f);
    for (const eng::ui::ImageView* one : fishes()) {
        EXPECT_GE(one->getPositionX(), 0.0f);
        EXPECT_LT(one->getPositionX(), 640.0f);
        // 640 less one fish length of 128 leaves 512 around the centre.
        EXPECT_GE(one->getPositionY(), 568.0f - 256.0f);
        EXPECT_LT(one->getPositionY(), 568.0f + 256.0f);
        EXPECT_EQ(one->getScale(), 1.0f);
        // A fish is either fully hidden or fully shown right after the set-up, with no value in
        // between.
        EXPECT_TRUE(one->getOpacity() == 0 || one->getOpacity() == 255);
    }
}

// An area with no width, or one that the fish length lowers below nothing, counts as 1 point each way.
TEST_F(GameSceneTest, FishAreaWithoutSizeIsClampedToOnePoint)
{
    runGame();
    GameManager::getInstance()->setupFish(eng::Rect{100.0f, 100.0f, 0.0f, 0.0f}, 2.0f, 0.5f);
    for (const eng::ui::ImageView* one : fishes()) {
        // With the width raised to 1 the only place left is the left edge, half a point from the
        // centre: 100 - 0.5 = 99.5. All the fish therefore share one spot.
        EXPECT_EQ(one->getPositionX(), 99.5f);
        EXPECT_EQ(one->getPositionY(), 99.0f);
    }
    // Twelve seconds let the fish swim on from that spot, where a size of zero could otherwise
    // surface as an infinite or undefined position.
    advance(12.0);
    for (const eng::ui::ImageView* one : fishes())
        EXPECT_TRUE(std::isfinite(one->getPositionX()) && std::isfinite(one->getPositionY()));
}

TEST_F(GameSceneTest, FishRelayOffTheGameScreenIsLogged)
{
    runTitle();
    // With the title running there is no game scene to pass the call on to, so it has to return
    // after logging instead of reaching for one.
    GameManager::getInstance()->setupFish(eng::Rect{320.0f, 568.0f, 640.0f, 640.0f}, 3.0f, 1.0f);
    EXPECT_TRUE(eng::Log::contains("GameManager::setupFish: the current screen is not the game scene"));
}

// Cases: every bonus piece got, as a process cut short before the clear screen's reset leaves it, and
// one piece still to find.
TEST_F(GameSceneTest, HuntLeftCompleteEndsAtTheStartAsTheEighthPieceWould)
{
    for (const int piecesGot : {8, 7}) {
        SCOPED_TRACE(piecesGot);
        freshInstall();
        // The hunt for the bonus pieces belongs to a game that is already cleared, so this
        // condition is set before any piece is given.
        ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
        // Eight pieces are ids 1101 to 1108; with seven the loop stops after 1107 and leaves 1108
        // to be found.
        for (int id = 1101; id < 1101 + piecesGot; ++id) {
            Item* piece = ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(id));
            piece->obtainItem();
            piece->use();
        }
        // Saved before the start, so the new screen meets the pieces as the leftovers of an
        // earlier run.
        CsvManager::getInstance()->saveAll();
        startGame();
        const bool ends = piecesGot == 8;
        const std::vector<std::string>& lines = eng::Log::lines();
        const auto ended = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("every bonus piece was already found when the game screen started") != std::string::npos;
        });
        // The test must stop here on a mismatch, because the level check below turns the iterator
        // into an index, which needs a line that was really found.
        ASSERT_EQ(ended != lines.end(), ends);
        // Nothing is lost and the hunt ends as it would have: a routine line, not a failure.
        if (ends) {
            EXPECT_EQ(eng::Log::levelOf(static_cast<size_t>(ended - lines.begin())), eng::Log::Level::INFO);
        }
        // The start call-back has logged the end by now but the clear screen is not up yet; it
        // follows within the next second.
        EXPECT_EQ(dynamic_cast<ClearScene*>(screen()), nullptr);
        advance(1.0);
        EXPECT_EQ(dynamic_cast<ClearScene*>(screen()) != nullptr, ends);
    }
}

} // namespace
