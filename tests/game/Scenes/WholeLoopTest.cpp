#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "Models/Condition.h"
#include "Scenes/ClearScene.h"
#include "Scenes/GameScene.h"
#include "Scenes/HintViewLayer.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/MenuLayer.h"
#include "Scenes/ResultLayer.h"
#include "Scenes/TitleScene.h"
#include "Scenes/TutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Text.h"
#include "tests/game/support/GameScreenTest.h"

namespace {

using game::test::GameScreenTest;

eng::Director& director()
{
    return eng::Director::getInstance();
}

DataManager* data()
{
    return DataManager::getInstance();
}

// The whole loop through the engine layer, as a player goes round it: title, game, clear screen,
// results, title again, and a new game from the menu.
class WholeLoopTest : public GameScreenTest {
protected:
    template <class T>
    static T* onScreen()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }
    // A node of the current screen layer's own layout.
    static eng::Node* screenNode(const std::string& path) { return nodeAt(screen()->getChildren().at(0), path); }
    static bool titlePicturesShow(const char* name) { return screenNode(name)->isVisible(); }
    // Taps the title's picture once its intro has run and waits out the iris into the game screen.
    static void diveIntoTheGame()
    {
        tapNode(screenNode("fade"));
        advance(3.1);
    }
    static void tapDialogButton(const char* name)
    {
        tapNode(nodeAt(onScreen<FrameLayer>(), std::string("frame/") + name));
    }
    static std::string counterText(const char* name)
    {
        const auto* text = dynamic_cast<const eng::ui::Text*>(nodeAt(onScreen<ResultLayer>()->getChildren().at(0), name));
        return text != nullptr ? text->getString() : "<no counter>";
    }
    // Whole frames up to seconds after the clear screen entered.
    void runClearScreenUntil(double seconds) const
    {
        const long target = std::lround(seconds * 60.0);
        while (static_cast<long>(director().getFrameIndex()) - clearStartFrame < target)
            frames(1);
    }

    long clearStartFrame = 0;
};

TEST_F(WholeLoopTest, TitleGameClearResultsTitleAndANewGameBringsTheFirstTitleBack)
{
    useFixtureTables("languages");  // a hint table with one hint
    runTitle();
    for (const char* name : {"titleChange", "challenge", "obj"})
        EXPECT_FALSE(titlePicturesShow(name)) << name;

    // The title's picture takes the start tap from 5.4 s; the iris swaps the screens 3 s after it.
    advance(5.5);
    diveIntoTheGame();
    GameScene* scene = game();
    ASSERT_NE(scene, nullptr);

    // A first run: the tutorial 2 s after the start, skipped once its 2 s block has gone; then the bars.
    advance(2.1);
    auto* tutorial = onScreen<TutorialLayer>();
    ASSERT_NE(tutorial, nullptr);
    advance(2.0);
    tapNode(nodeAt(tutorial->getChildren().at(0), "skip"));
    advance(0.6);
    EXPECT_EQ(onScreen<TutorialLayer>(), nullptr);
    EXPECT_TRUE(sceneNode("header")->isVisible());

    // A turn of the room, and the hint through the menu.
    tapSceneNode("footer/right");
    advance(0.3);
    tapNode(nodeAt(scene->getItemListLayer()->getChildren().at(0), "itemList/menu"));
    advance(0.55);
    MenuLayer* menu = onScreen<MenuLayer>();
    ASSERT_NE(menu, nullptr);
    tapNode(nodeAt(menu->getChildren().at(0), "hint"));
    ASSERT_NE(onScreen<HintViewLayer>(), nullptr);
    tapNode(nodeAt(onScreen<HintViewLayer>(), "HintViewLayer/hintTexture/close"));
    advance(1.05);
    tapNode(nodeAt(menu->getChildren().at(0), "close"));
    advance(0.55);
    ASSERT_EQ(onScreen<MenuLayer>(), nullptr);
    EXPECT_EQ(data()->getHintCount(), 1);

    // As the exit door's ending starts it: input blocked and the music fading for 5 s, then the scene
    // saves and fades to the clear screen in 2 s.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    SoundManager::getInstance()->stopMusic(5.0f);
    advance(5.0);
    scene->save();
    const int playedSeconds = data()->getTime();
    const int taps = data()->getTouchCount();
    EXPECT_GT(playedSeconds, 0);
    EXPECT_EQ(taps, 2) << "the arrow and the menu button; taps in the menu are not counted";
    SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, 2.0f);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    ASSERT_NE(dynamic_cast<ClearScene*>(screen()), nullptr);
    frames(1);
    clearStartFrame = static_cast<long>(director().getFrameIndex());
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());

    // The closing text takes taps 12.9 s after the clear screen entered and opens the counters, which
    // take reveal taps 5.5 s later. The game scene saved once more as it went; its clock stopped when
    // the clear screen was built.
    runClearScreenUntil(12.9);
    EXPECT_EQ(data()->getTime(), playedSeconds);
    const std::string shownTime = TimeManager::getInstance()->toTime(data()->getTime());
    tapNode(screenNode("sentence"));
    ASSERT_NE(onScreen<ResultLayer>(), nullptr);
    ASSERT_TRUE(onScreen<ResultLayer>()->isShown());
    runClearScreenUntil(12.9 + 5.5);
    tapCentre();
    EXPECT_EQ(counterText("timeCount"), shownTime);
    advance(1.0);
    tapCentre();
    EXPECT_EQ(counterText("touchCount"), std::to_string(taps));
    advance(1.0);
    tapCentre();
    EXPECT_EQ(counterText("hintCount"), "1");

    // "ok" answers 8 s after the last reveal and resets the stored counters.
    advance(8.05);
    tapNode(nodeAt(onScreen<ResultLayer>()->getChildren().at(0), "ok"));
    EXPECT_EQ(data()->getTime(), 0);
    EXPECT_EQ(data()->getTouchCount(), 0);
    EXPECT_EQ(data()->getHintCount(), 0);
    advance(1.5);
    EXPECT_TRUE(onScreen<ResultLayer>()->isFinished());

    // The closing text again: the end panel, the bonus notice 2 s after it, then back to the title.
    tapNode(screenNode("sentence"));
    advance(5.0);
    ASSERT_NE(onScreen<FrameLayer>(), nullptr);
    tapDialogButton("Yes");
    advance(1.0);
    tapNode(screenNode("frame/title"));
    ASSERT_NE(dynamic_cast<TitleScene*>(screen()), nullptr);
    for (const char* name : {"titleChange", "challenge", "obj"})
        EXPECT_TRUE(titlePicturesShow(name)) << name;

    // A new game from the menu of the next game screen; entered from another screen, the title takes the
    // start tap 2 s later than at launch.
    advance(2.0 + 7.5);
    diveIntoTheGame();
    ASSERT_NE(game(), nullptr);
    advance(2.1);
    EXPECT_EQ(onScreen<TutorialLayer>(), nullptr) << "the tutorial was done in this game";
    tapNode(nodeAt(game()->getItemListLayer()->getChildren().at(0), "itemList/menu"));
    advance(0.55);
    tapNode(nodeAt(onScreen<MenuLayer>()->getChildren().at(0), "retry"));
    advance(1.05);
    tapDialogButton("Yes");
    ASSERT_NE(dynamic_cast<TitleScene*>(screen()), nullptr);
    for (const char* name : {"titleChange", "challenge", "obj"})
        EXPECT_FALSE(titlePicturesShow(name)) << name;
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    advance(2.1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying());
}

} // namespace
