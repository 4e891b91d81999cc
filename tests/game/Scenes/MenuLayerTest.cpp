/*
 * Checks the menu opened from the item bar over the game screen: its fades, its modal block on
 * taps, each button, and the new-game question with its reset. The tests drive it through real
 * taps and read the results from the sound records, the Java bridge calls, the children of the
 * running scene and the saved tables. openMenu() stores the menu that the button helpers use, so
 * it or openedMenu() comes first. Taps count only after the fade-in of 0.5 s, which openedMenu()
 * lets pass; it also clears the sound records, so later checks see just the sounds of their own
 * taps.
 */
#include "Scenes/MenuLayer.h"

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Common/Scene.h"
#include "Constants/MessageConstants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "NativeLauncher.h"
#include "Scenes/GameScene.h"
#include "Scenes/HintViewLayer.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/MemoLayer.h"
#include "Scenes/SettingLayer.h"
#include "Scenes/TitleScene.h"
#include "Scenes/TutorialLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tests/game/support/InputLists.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

// The menu over the game screen, opened with the item bar's menu button.
class MenuLayerTest : public OverlayTest {
protected:
    // gtest runs the constructor before SetUp(), so the choice of screen is made before the
    // fixture is set up.
    MenuLayerTest() { overGameScreen = true; }
    MenuLayer* openMenu()
    {
        // Leaves the opening sound as the only record for the test that checks it.
        eng::Audio::getInstance().clearRecords();
        tapNode(nodeAt(bar()->getChildren().front(), "itemList/menu"));
        menu = onScreen<MenuLayer>();
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // The menu, open and past its fade-in.
    MenuLayer* openedMenu()
    {
        openMenu();
        // Just past the 0.5 s in which the menu ignores taps.
        advance(0.55);
        eng::Audio::getInstance().clearRecords();
        return menu;
    }
    eng::ui::Button* button(const char* name) const
    {
        return menu->getChildByName("MenuLayer")->getChildByName<eng::ui::Button*>(name);
    }
    void tapButton(const char* name) const { tapNode(button(name)); }
    // Finds the first direct child of the current scene with the given type, or nullptr. It asks
    // for the scene on each call, so after a change of screen it searches the new one, and it does
    // not look inside the children.
    template <class T>
    static T* onScreen()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }
    // A question must be open, as the result of the lookup is used without a check.
    static eng::Node* questionFrame() { return onScreen<FrameLayer>()->getChildByName("frame"); }
    // The question asked by "retry", past its fade-in.
    void askNewGame() const
    {
        tapButton("retry");
        advance(1.05);
    }
    static bool isMenuFlagSet() { return GameManager::getInstance()->isMenuLayer(); }

    // Set by openMenu() and not cleared when the menu goes, so tests ask onScreen() whether it is
    // still there.
    MenuLayer* menu = nullptr;
};

TEST_F(MenuLayerTest, OpensDimmingTheScreenWithTheYesSoundAndTakesNoTapWhileItFadesIn)
{
    EXPECT_FALSE(isMenuFlagSet());
    openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(isMenuFlagSet()) << "the game scene counts no taps while the menu is open";
    EXPECT_EQ(menu->getTag(), 100);
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.5f);
    eng::Node* root = menu->getChildByName("MenuLayer");
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_EQ(menu->getOpacity(), 0);

    advance(0.25);
    // Halfway through the fade the layout is at half of 255 and the dimming at half of its final
    // 204. The tolerance of 15 allows for about 0.03 s of the layout's fade.
    EXPECT_NEAR(root->getOpacity(), 127, 15);
    EXPECT_NEAR(menu->getOpacity(), 102, 15);
    tapButton("close");
    // A tap that got through would have closed the menu and added the "no" sound as a second
    // record.
    EXPECT_EQ(effects().size(), 1u) << "taps are ignored for 0.5 s";
    advance(0.3);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_EQ(menu->getOpacity(), 204);
    EXPECT_FALSE(tapGetsThrough()) << "the menu is modal";
}

TEST_F(MenuLayerTest, CloseFadesOutWithTheNoSoundAndRemovesTheMenu)
{
    openedMenu();
    tapButton("close");
    EXPECT_EQ(effects(), std::vector<std::string>{"no.mp3"});
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.8f);
    advance(0.25);
    EXPECT_NEAR(menu->getOpacity(), 102, 15);
    EXPECT_NEAR(menu->getChildByName("MenuLayer")->getOpacity(), 127, 15);
    // The flag lasts as long as the menu itself, so it is still set in the middle of the closing
    // fade.
    EXPECT_TRUE(isMenuFlagSet());
    advance(0.3);
    EXPECT_EQ(onScreen<MenuLayer>(), nullptr);
    EXPECT_FALSE(isMenuFlagSet());
    EXPECT_TRUE(tapGetsThrough()) << "the block of the closing fade is gone";
}

// The bars' own backdrops, shown meanwhile, are hidden again when the menu goes; the bars stay.
TEST_F(MenuLayerTest, ClosingOverTheGameScreenLeavesTheBarsAsTheGameScenePlacedThem)
{
    openedMenu();
    // Brings the bars into a state that closing has to undo: the backdrops are shown and the
    // header is moved to 0, so that its return to 1236 can be seen.
    game()->setVisibleBars(true, true);
    sceneNode("header")->setPositionY(0.0f);
    tapButton("close");
    advance(0.55);
    ASSERT_EQ(onScreen<MenuLayer>(), nullptr);
    EXPECT_FALSE(sceneNode("header/layer")->isVisible());
    EXPECT_FALSE(sceneNode("footer/layer")->isVisible());
    EXPECT_FLOAT_EQ(sceneNode("header")->getPositionY(), 1236.0f);
    EXPECT_FLOAT_EQ(sceneNode("footer")->getPositionY(), -100.0f);
    EXPECT_TRUE(sceneNode("header")->isVisible());
    EXPECT_TRUE(sceneNode("footer")->isVisible());
}

// Cases: every button that opens a page outside the game.
TEST_F(MenuLayerTest, OutboundButtonsOpenTheirPagesThroughTheJavaBridge)
{
    struct Case {
        const char* button;
        const char* url;
        bool yesSound;
    };
    const Case cases[] = {
        {"otherApp", NativeLauncher::Url::DEVELOPER_PAGE, true},
        {"share", NativeLauncher::Url::SOCIAL_PAGE, true},
        {"review", NativeLauncher::Url::OTHER_TITLE_PAGE, true},
        {"aboutAs", NativeLauncher::Url::DEVELOPER_PAGE, true},
        {"line", NativeLauncher::Url::MESSENGER_PAGE, false},
    };
    openedMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both records are cleared for each case, so that exactly one call and at most one sound
        // can come from the tap under test.
        eng::JavaBridge::clearCalls();
        eng::Audio::getInstance().clearRecords();
        tapButton(c.button);
        const auto& calls = eng::JavaBridge::getCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].methodName, "jumpUrl");
        EXPECT_EQ(calls[0].arguments, (std::vector<eng::JavaArgument>{std::string(c.url)}));
        EXPECT_EQ(effects(), c.yesSound ? std::vector<std::string>{"yes.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(onScreen<MenuLayer>(), menu) << "the menu stays as it was";
    }
}

TEST_F(MenuLayerTest, HelpDoesNothing)
{
    openedMenu();
    const size_t children = screen()->getChildrenCount();
    tapButton("help");
    // Gives anything started with a delay the time to show up before the checks.
    advance(1.0);
    EXPECT_TRUE(eng::JavaBridge::getCalls().empty());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(screen()->getChildrenCount(), children);
}

TEST_F(MenuLayerTest, BackFadesTheMusicAndReturnsToTheTitleOnce)
{
    // Music has to be playing, or its fade-out could not be seen below.
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    openedMenu();
    Vantor::Scene* leaving = screen();
    tapButton("back");
    // Disabled at once, so a second tap during the fade cannot start another change of screen.
    EXPECT_FALSE(button("back")->isTouchEnabled());
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
    // The change of screen begins with the next frame, not within the tap.
    frames(1);
    EXPECT_TRUE(eng::Director::getInstance().isInTransition());
    EXPECT_NE(screen(), leaving);
    EXPECT_NE(dynamic_cast<TitleScene*>(screen()), nullptr);

    advance(1.0);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying());
    // The music is already silent after 1 s, while the transition runs on; 2.1 s in all take the
    // test past its end.
    advance(1.1);
    EXPECT_FALSE(eng::Director::getInstance().isInTransition());
    EXPECT_FALSE(isMenuFlagSet()) << "the menu went with its screen";
}

// The menu over a game whose hint tables hold one hint.
class MenuHintTest : public MenuLayerTest {
protected:
    // Chosen in the constructor for the same reason as the screen in the base fixture: it runs
    // before SetUp().
    MenuHintTest() { fixtureTables = "languages"; }
};

// The dialog covers the hint button, so it is closed before the second tap.
TEST_F(MenuHintTest, HintOpensTheCurrentHintOnEveryTap)
{
    openedMenu();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        eng::Audio::getInstance().clearRecords();
        tapButton("hint");
        auto* dialog = onScreen<HintViewLayer>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), 120);
        EXPECT_GT(dialog->getOrderOfArrival(), menu->getOrderOfArrival()) << "over the menu";
        eng::Node* root = dialog->getChildByName("HintViewLayer");
        EXPECT_EQ(root->getChildByName<eng::ui::Text*>("no")->getString(), "3001");
        EXPECT_EQ(root->getChildByName("hintTexture")->getChildByName<eng::ui::Text*>("hintText")->getString(),
                  "Look for the spear.");
        EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
        // Each opening counts, even of the same hint: 1 after the first tap and 2 after the
        // second.
        EXPECT_EQ(DataManager::getInstance()->getHintCount(), opening);
        EXPECT_EQ(savedCell("Hint_English.csv", "3001", "isOpen"), "1");

        tapNode(root->getChildByName("hintTexture")->getChildByName("close"));
        advance(1.05);
        EXPECT_EQ(onScreen<HintViewLayer>(), nullptr);
        EXPECT_EQ(onScreen<MenuLayer>(), menu) << "the menu stays open under the dialog";
    }
}

TEST_F(MenuLayerTest, SettingOpensTheSoundSettingsOverTheMenu)
{
    openedMenu();
    tapButton("setting");
    auto* settings = onScreen<SettingLayer>();
    ASSERT_NE(settings, nullptr);
    // The settings have no raised z order, unlike the hint dialog with its 120, so the test checks
    // that they arrived after the menu.
    EXPECT_EQ(settings->getLocalZOrder(), 0);
    EXPECT_GT(settings->getOrderOfArrival(), menu->getOrderOfArrival());
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
}

TEST_F(MenuLayerTest, MemoSlidesThePadInWithoutASoundOfItsOwn)
{
    openedMenu();
    // The button itself still works here; the manager is what refuses to open the pad.
    MemoManager::getInstance()->enabled = false;
    tapButton("memo");
    EXPECT_EQ(onScreen<MemoLayer>(), nullptr) << "the memo opens only once the game has enabled it";
    MemoManager::getInstance()->enabled = true;
    tapButton("memo");
    auto* memo = onScreen<MemoLayer>();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->getLocalZOrder(), 200);
    // The records cover both taps, so neither the refused one nor the button itself added a "yes"
    // sound.
    EXPECT_EQ(effects(), std::vector<std::string>{"paper-take2.mp3"});
}

// Cases: the device languages; every language but Japanese and Korean reads English.
TEST_F(MenuLayerTest, NewGameQuestionSpeaksTheDeviceLanguage)
{
    struct Case {
        eng::LanguageType language;
        const char* text;
    };
    const Case cases[] = {
        {eng::LanguageType::ENGLISH, MessageConstants::FrameLayer::EN_NEW_GAME},
        {eng::LanguageType::JAPANESE, MessageConstants::FrameLayer::NEW_GAME},
        {eng::LanguageType::KOREAN, "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?"},
        {eng::LanguageType::FRENCH, MessageConstants::FrameLayer::EN_NEW_GAME},
    };
    openedMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Changed while the menu is already open, so the text has to be chosen when the question
        // is asked, not when the menu is built.
        eng::Application::setCurrentLanguage(c.language);
        eng::Audio::getInstance().clearRecords();
        tapButton("retry");
        EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3"});
        ASSERT_NE(onScreen<FrameLayer>(), nullptr);
        EXPECT_EQ(questionFrame()->getChildByName<eng::ui::Text*>("text")->getString(), c.text);
        EXPECT_EQ(questionFrame()->getChildByName<eng::ui::ImageView*>("image")->getTextureFile(), "warning.png");
        // The question must have faded in before "No" takes a tap, and have faded out before
        // "retry" can be reached again.
        advance(1.05);
        tapNode(questionFrame()->getChildByName("No"));
        advance(1.05);
        EXPECT_EQ(onScreen<FrameLayer>(), nullptr);
    }
}

TEST_F(MenuLayerTest, YesZeroesTheCountersResetsTheGameAndFadesToTheTitle)
{
    // Gives the reset something to undo: the spear is row 1001 of the item table, whose isGet cell
    // is read below.
    ItemManager::getInstance()->getItem(ItemManager::SPEAR)->obtainItem();
    DataManager* data = DataManager::getInstance();
    // The hint count is the one counter that a new game keeps.
    data->saveHintCount(7);
    for (const game::test::InputList& list : game::test::inputLists())
        list.scramble();
    // Held in a variable, because screen() already gives the title after "Yes", while this scene's
    // counters are still to be read.
    GameScene* leaving = game();
    leaving->playTime = 1234.0f;
    leaving->touchCount = 56;
    // Saved, so that the stored time and touch count are not zero either and both copies have to
    // be reset.
    leaving->save();
    openedMenu();
    askNewGame();
    tapNode(questionFrame()->getChildByName("Yes"));

    // The scene's own counters matter as much as the saved ones: it saves again when it goes and
    // would otherwise write the old values back.
    EXPECT_EQ(leaving->playTime, 0.0f);
    EXPECT_EQ(leaving->touchCount, 0);
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getHintCount(), 7);
    for (const game::test::InputList& list : game::test::inputLists())
        EXPECT_TRUE(list.isDefault()) << list.name;
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_DONE)->isComplate())
        << "the next entry into the game shows the tutorial again";
    EXPECT_EQ(savedCell("Condition.csv", "2001", "isComplate"), "0");
    EXPECT_EQ(savedCell("Item.csv", "1001", "isGet"), "0");
    EXPECT_NE(dynamic_cast<TitleScene*>(screen()), nullptr);
    frames(1);
    EXPECT_TRUE(eng::Director::getInstance().isInTransition());

    advance(2.1);
    EXPECT_FALSE(eng::Director::getInstance().isInTransition());
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying());
    EXPECT_FALSE(isMenuFlagSet());
    // The game scene saves once more as it goes; its clock stopped when the title was built.
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
}

// The next entry, from the title through the iris, starts over with the tutorial.
TEST_F(MenuLayerTest, AfterANewGameTheNextEntryShowsTheTutorialAgain)
{
    DataManager::getInstance()->saveLineAt();  // the promotion came with the first launch
    openedMenu();
    askNewGame();
    tapNode(questionFrame()->getChildByName("Yes"));
    advance(2.1 + 7.5);  // the fade, then the title's intro
    ASSERT_NE(dynamic_cast<TitleScene*>(screen()), nullptr);
    tapNode(screen()->getChildren().front()->getChildByName("fade"));
    advance(4.5);  // the iris swaps the screens after 3 s
    ASSERT_NE(game(), nullptr);
    // The swap came 3 s into the 4.5 s, so the game screen is 1.5 s old and the tutorial is not
    // due yet; the next 0.6 s bring it to 2.1 s, past the 2 s at which it shows.
    EXPECT_EQ(onScreen<TutorialLayer>(), nullptr);
    advance(0.6);  // 2 s after the game screen started
    EXPECT_NE(onScreen<TutorialLayer>(), nullptr);
    EXPECT_FALSE(sceneNode("header")->isVisible()) << "the bars wait for the tutorial";
}

TEST_F(MenuLayerTest, NoKeepsTheMenuAndTheGame)
{
    openedMenu();
    // Set while the menu is open, as a known value that would reveal both a counted tap and a
    // reset.
    game()->touchCount = 5;
    askNewGame();
    tapNode(questionFrame()->getChildByName("No"));
    advance(1.05);
    EXPECT_EQ(onScreen<FrameLayer>(), nullptr);
    EXPECT_EQ(onScreen<MenuLayer>(), menu);
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_DONE)->isComplate());
    EXPECT_EQ(game()->touchCount, 5) << "taps made while the menu is open are not counted, and nothing is zeroed";
    EXPECT_GT(game()->playTime, 0.0f);
    // Shows that the question's block on taps went with it and the menu's buttons answer again.
    tapButton("close");
    EXPECT_EQ(effects().back(), "no.mp3") << "the menu still works";
}

TEST_F(MenuLayerTest, BrokenLayoutGivesNoMenuAndLeavesTheFlagClear)
{
    // The tables are swapped with the game screen already up, so the bar and its menu button are
    // still there to be tapped.
    useFixtureTables("brokenLayouts");
    // Tapped by hand, because openMenu() expects a menu to appear.
    tapNode(nodeAt(bar()->getChildren().front(), "itemList/menu"));
    EXPECT_EQ(onScreen<MenuLayer>(), nullptr);
    EXPECT_TRUE(eng::Log::contains("MenuLayer.csb: no node \"line\""));
    EXPECT_FALSE(isMenuFlagSet());
    // No invisible remainder of the menu may keep blocking the game's taps.
    EXPECT_TRUE(tapGetsThrough());
}

} // namespace
