/*
 * Follows the title screen from its intro to the start of the game, checking pictures, sounds and
 * touches at set frames. Some tests build the title several times; resetting the director and
 * calling restart() before runTitle() stands for a new launch of the game. Stored state such as
 * the promotion flag and the cleared condition shapes what a newly built title shows.
 */
#include "Scenes/TitleScene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/LineAt.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/ClearScene.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

eng::Director& director()
{
    return eng::Director::getInstance();
}

class TitleSceneTest : public ScreenTest {
protected:
    static eng::Node* root() { return screen()->getChildren().at(0); }
    static eng::ui::ImageView* image(const char* name) { return root()->getChildByName<eng::ui::ImageView*>(name); }
    // Looks at direct children only. The test is a plain function pointer, so the lambdas passed
    // in cannot capture anything.
    static bool hasChildOf(const eng::Node* parent, bool (*test)(const eng::Node*))
    {
        for (const eng::Node* child : parent->getChildren()) {
            if (test(child))
                return true;
        }
        return false;
    }
    static bool hasLineAt()
    {
        return hasChildOf(screen(),
                          [](const eng::Node* child) { return dynamic_cast<const LineAt*>(child) != nullptr; });
    }
    static bool hasIris()
    {
        // The iris is recognised by its clipping node, a direct child of the screen.
        return hasChildOf(screen(), [](const eng::Node* child) {
            return dynamic_cast<const eng::ClippingNode*>(child) != nullptr;
        });
    }
    static bool divingPlayed()
    {
        for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects()) {
            if (effect.fileName == "diving.mp3")
                return true;
        }
        return false;
    }
    // Runs whole frames up to seconds after the moment the screen started.
    void runUntil(double seconds)
    {
        // 5.2 s is frame 312, and one frame less is 311. Rounding matters here because products
        // such as 5.2 * 60 may fall just below the whole number. Tests must set startFrame first.
        const long target = std::lround(seconds * 60.0);
        while (static_cast<long>(director().getFrameIndex()) - startFrame < target)
            frames(1);
    }

    long startFrame = 0;
};

// Cases: launched as the first screen, and entered from another screen through the 2 s fade, which
// puts every moment of the intro 2 s later.
TEST_F(TitleSceneTest, IntroTimelineStartsAfterTheEntryFade)
{
    struct Case {
        const char* name;
        bool fromScreen;
        double delay;
    };
    for (const Case& c : {Case{"at launch", false, 0.0}, Case{"from another screen", true, 2.0}}) {
        SCOPED_TRACE(c.name);
        director().reset();
        restart();
        runTitle(true);
        if (c.fromScreen) {
            advance(6.0);  // the first title has shown its promotion already
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
            const eng::Scene* old = director().getRunningScene();
            // The change of screen takes effect in a later frame, so frames run until the director
            // has another scene. The clock starts there, with the 2 s entry fade still ahead; the
            // old scene's address is only compared.
            while (director().getRunningScene() == old)
                frames(1);
        }
        startFrame = static_cast<long>(director().getFrameIndex());
        const double d = c.delay;

        EXPECT_EQ(image("name")->getOpacity(), 0);
        runUntil(d);
        EXPECT_NEAR(image("fade")->getOpacity(), 255, 1) << "covered until the entry fade is over";
        runUntil(d + 1.0);
        // The black picture fades out over 2 s: 255 at the start, about 127 after one second and 0
        // after two.
        EXPECT_NEAR(image("fade")->getOpacity(), 127, 1);
        runUntil(d + 2.0);
        EXPECT_EQ(image("fade")->getOpacity(), 0) << "uncovered";
        EXPECT_EQ(image("name")->getOpacity(), 0);
        runUntil(d + 5.0);
        EXPECT_EQ(image("name")->getOpacity(), 255);
        EXPECT_EQ(image("challenge")->getOpacity(), 255);
        // The checks come in pairs, one frame before the moment and at it, which pins the event to
        // a single frame.
        runUntil(d + 5.2 - 1.0 / 60.0);
        EXPECT_EQ(hasLineAt(), false);
        runUntil(d + 5.2);
        EXPECT_EQ(hasLineAt(), !c.fromScreen) << "the promotion, on the first title only";
        runUntil(d + 5.4 - 1.0 / 60.0);
        EXPECT_FALSE(image("fade")->isTouchEnabled());
        runUntil(d + 5.4);
        EXPECT_TRUE(image("fade")->isTouchEnabled()) << "ready for the start tap";
    }
}

TEST_F(TitleSceneTest, PromotionShowsOnTheFirstRunOnly)
{
    runTitle(true);
    // Just past 5.2 s, when the promotion appears. Showing it also sets the stored flag, which
    // keeps it away at the next launch.
    advance(5.3);
    EXPECT_TRUE(hasLineAt());
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());

    director().reset();
    restart();  // the next launch keeps the stored flag
    runTitle(true);
    advance(6.0);
    EXPECT_FALSE(hasLineAt());
}

TEST_F(TitleSceneTest, FadeTapAtTheEndOfTheIntroStartsTheIrisWithTheDivingSound)
{
    runTitle();
    // Stops one frame short of 5.4 s, when the cover picture starts to take touches. The same tap
    // is ignored here and works one frame later.
    advance(5.4 - 1.0 / 60.0);
    tapCentre();
    EXPECT_FALSE(hasIris()) << "a tap during the intro does nothing";
    EXPECT_FALSE(divingPlayed());
    frames(1);
    tapCentre();
    EXPECT_TRUE(hasIris());
    EXPECT_TRUE(divingPlayed());
    // Remembered after the first tap, so that any sound set off by the second one, a second dive
    // included, would show as a difference.
    const size_t effects = eng::Audio::getInstance().getPlayedEffects().size();
    advance(1.0);
    tapCentre();
    EXPECT_EQ(eng::Audio::getInstance().getPlayedEffects().size(), effects) << "the iris takes the second tap";
    advance(2.0);
    EXPECT_NE(dynamic_cast<GameScene*>(screen()), nullptr) << "the game screen behind the iris";
    EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()->getChildren().front()), nullptr);
}

// Cases: the cleared state decides three pictures each time the title is built.
TEST_F(TitleSceneTest, ClearedGameShowsItsPictures)
{
    // The uncleared case runs first, before anything in this test has marked the game as cleared.
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        director().reset();
        restart();
        if (cleared)
            ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
        runTitle();
        EXPECT_EQ(image("titleChange")->isVisible(), cleared);
        EXPECT_EQ(image("challenge")->isVisible(), cleared);
        EXPECT_EQ(image("obj")->isVisible(), cleared);
        EXPECT_TRUE(image("name")->isVisible());
    }
}

// The hidden "Button" leads straight to the clear screen, which would complete the game unplayed.
TEST_F(TitleSceneTest, NoVisibleTitleWidgetReachesTheClearScreen)
{
    runTitle();
    advance(6.0);
    const eng::ui::ImageView* clearButton = image("Button");
    ASSERT_NE(clearButton, nullptr);
    EXPECT_FALSE(clearButton->isVisible());
    EXPECT_FALSE(clearButton->isTouchable());

    // Names are kept instead of pointers, because every pass below resets the director and builds
    // a new title with new nodes.
    std::vector<std::string> touchable;
    for (const eng::Node* child : root()->getChildren()) {
        // The cover picture takes touches once the intro is over, so the list is read at 6 s,
        // after the 5.4 s mark.
        if (const auto* widget = dynamic_cast<const eng::ui::Widget*>(child); widget && widget->isTouchable())
            touchable.push_back(widget->getName());
    }
    // With an empty list the loop would check nothing and the test would pass without proof.
    ASSERT_FALSE(touchable.empty());
    for (const std::string& name : touchable) {
        SCOPED_TRACE(name);
        director().reset();
        restart();
        runTitle();
        advance(6.0);
        tapNode(root()->getChildByName(name));
        // Long enough for a change of screen to finish: the way into the game takes 3 s from the
        // tap.
        advance(3.0);
        EXPECT_EQ(dynamic_cast<ClearScene*>(screen()), nullptr);
        EXPECT_FALSE(director().isInTransition());
    }

    // Its binding stays: a layout that shows it leads to the clear screen.
    director().reset();
    restart();
    runTitle();
    advance(6.0);
    eng::ui::ImageView* shown = image("Button");
    shown->setVisible(true);
    shown->setTouchEnabled(true);
    // Raised above its siblings so that the tap lands on this picture and not on the cover, which
    // takes touches by now.
    shown->setLocalZOrder(10);
    tapNode(shown);
    EXPECT_NE(dynamic_cast<ClearScene*>(screen()), nullptr);
    // The clear screen exists as soon as the tap is handled, while the transition to it is checked
    // two frames later.
    frames(2);
    EXPECT_TRUE(director().isInTransition());
}

TEST_F(TitleSceneTest, LayoutWithoutANeededNodeGivesNoTitle)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(TitleScene::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("TitleScene.csb: no node \"fade\""));
    // The scene manager hands the failure on as null instead of wrapping an empty title in a
    // scene.
    EXPECT_EQ(SceneManager::getInstance()->scene(SceneManager::TITLE), nullptr);
}

} // namespace
