/*
 * Plays the tutorial on a simulated game screen, stepping frames by hand and checking what is
 * visible, saved and touchable at set moments. Tests of a first run begin with runFirstGame, which
 * brings the tutorial up and records the frame that runUntil counts from. Nodes are then looked up
 * afresh by name through the layer's first child, so those lookups work only while the tutorial is
 * on the screen. The picture and broken layout tests create the layer directly instead.
 */
#include "Scenes/TutorialLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/GameScreenTest.h"

namespace {

using game::test::GameScreenTest;

// Node names in the order the pages appear: page() indexes this list, and the picture lists of the
// language test follow the same order.
const std::vector<std::string> PAGES{"tap", "press_hold", "swipe", "music", "memo", "hint"};

class TutorialLayerTest : public GameScreenTest {
protected:
    // A first run: the game screen starts and opens the tutorial 2 s later.
    void runFirstGame()
    {
        // The ASSERT macros return without a value, so this helper has to stay void.
        ASSERT_NE(runGame(false), nullptr);
        advance(2.0);
        frames(1);
        ASSERT_NE(tutorial(), nullptr);
        // The zero point for runUntil, taken once the layer is known to be up.
        startFrame = static_cast<long>(eng::Director::getInstance().getFrameIndex());
    }
    // Finds the layer by type among the screen's direct children. Null means that it is not up,
    // which the tests use to check that it has ended.
    static TutorialLayer* tutorial()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* layer = dynamic_cast<TutorialLayer*>(child))
                return layer;
        }
        return nullptr;
    }
    static eng::Node* part(const std::string& name) { return nodeAt(tutorial()->getChildren().front(), name); }
    // The index must be 0 to 5, as the list access is unchecked. A node of another type gives
    // null.
    static eng::ui::ImageView* page(int index)
    {
        return dynamic_cast<eng::ui::ImageView*>(part(PAGES[static_cast<size_t>(index)]));
    }
    static bool tutorialDone()
    {
        return ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_DONE)->isComplate();
    }
    // Whole frames up to seconds after the tutorial was added.
    void runUntil(double seconds) const
    {
        // At 60 frames a second, 2.1 s is 126 frames. Rounding keeps a product that lands just
        // under a whole number from losing a frame.
        const long target = std::lround(seconds * 60.0);
        // The target counts from startFrame, not from the call, so frames already run are included
        // and a time already past runs none.
        while (static_cast<long>(eng::Director::getInstance().getFrameIndex()) - startFrame < target)
            frames(1);
    }

    long startFrame = 0;
};

// Normal use from start to finish: the six pages one tap after another, then the bars appear.
TEST_F(TutorialLayerTest, SixTapsLeadThroughThePagesAndThenTheBarsAppear)
{
    runFirstGame();
    EXPECT_TRUE(tutorialDone());
    // The completion is in the saved table while the first page is still fading in, not just in
    // memory.
    EXPECT_EQ(savedCell("Condition.csv", "2001", "isComplate"), "1");
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
    EXPECT_FALSE(sceneNode("header")->isVisible()) << "the bars wait for the tutorial";
    EXPECT_FALSE(MemoManager::getInstance()->enabled);

    runUntil(2.0);
    // 0.8 * 255 = 204.
    EXPECT_EQ(tutorial()->getOpacity(), 204) << "the screen below dims to 80 % black";
    EXPECT_EQ(page(0)->getOpacity(), 255);
    for (int index = 0; index < 6; ++index) {
        ASSERT_NE(tutorial(), nullptr) << index;
        EXPECT_EQ(tutorial()->getPageIndex(), index);
        EXPECT_EQ(page(index)->getOpacity(), 255) << PAGES[static_cast<size_t>(index)];
        tapNode(part("touch"));
        advance(1.0);
        frames(1);
        EXPECT_EQ(page(index)->getOpacity(), 0);
        // After the last page there is nothing to wait for: the layer is gone within about 0.5 s,
        // and a 1.5 s wait would leave the next check without a tutorial to ask.
        if (index < 5)
            advance(1.5);  // the pause and the next page's fade-in
    }
    // One past the last index, read while the layer still exists.
    EXPECT_EQ(tutorial()->getPageIndex(), 6);
    advance(0.5);
    frames(1);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    EXPECT_TRUE(sceneNode("header")->isVisible());
    EXPECT_TRUE(sceneNode("footer")->isVisible());
    EXPECT_FLOAT_EQ(sceneNode("header")->getPositionY(), 1236.0f);
    EXPECT_FLOAT_EQ(sceneNode("footer")->getPositionY(), -100.0f);
}

// A tap counts only on a page that is fully shown, so taps during a fade do nothing.
TEST_F(TutorialLayerTest, TapsWhileAPageFadesDoNothing)
{
    runFirstGame();
    runUntil(1.5);
    tapNode(part("touch"));
    EXPECT_EQ(page(0)->getNumberOfRunningActions(), 1u) << "only its own fade-in";
    // The page is fully shown from 2.0 s, so this tap counts and starts a fade-out of about 1 s.
    // The tap at 2.6 s lands in the middle of it.
    runUntil(2.1);
    tapNode(part("touch"));
    frames(1);
    EXPECT_LT(page(0)->getOpacity(), 255);
    runUntil(2.6);
    tapNode(part("touch"));
    runUntil(3.2);
    EXPECT_EQ(tutorial()->getPageIndex(), 1) << "the second tap fell into the fade-out";
    // Had the second tap been kept for later, page 1, shown by about 4.6 s, would have faded by
    // about 5.6 s and the index would be 2.
    runUntil(6.0);
    EXPECT_EQ(tutorial()->getPageIndex(), 1);
}

TEST_F(TutorialLayerTest, SkipEndsTheTutorialAtOnceAndTheSkipButtonFadesInAfterTwoSeconds)
{
    runFirstGame();
    auto* skip = dynamic_cast<eng::ui::Button*>(part("skip"));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getOpacity(), 0);
    runUntil(3.0);
    EXPECT_EQ(skip->getOpacity(), 255);

    // Tapped at 3.0 s, so the checks at 3.4 s and 3.6 s sit on either side of the 0.5 s fade.
    tapNode(skip);
    runUntil(3.4);
    ASSERT_NE(tutorial(), nullptr) << "it fades out over 0.5 s";
    runUntil(3.6);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
    EXPECT_TRUE(sceneNode("header")->isVisible());
}

// Every touch on the screen is the tutorial's while it is up.
TEST_F(TutorialLayerTest, NothingBelowReceivesATouch)
{
    runFirstGame();
    // The probe covers the screen right below the tutorial.
    std::shared_ptr<int> taps = addTapProbe(screen());
    // The probe joined the screen after the tutorial, so the tutorial is raised to stay above it.
    tutorial()->setLocalZOrder(1);
    // Shrunk so that the tap at the centre falls outside the layer's own area.
    tutorial()->setContentSize({100.0f, 100.0f});
    runUntil(2.5);
    tapCentre();
    EXPECT_EQ(*taps, 0) << "outside its bounds too";
    // With the tutorial gone the same tap reaches the probe, which proves that the zero before
    // came from the tutorial and not from a probe that never counts.
    tutorial()->removeFromParent();
    tapCentre();
    EXPECT_EQ(*taps, 1);
}

TEST_F(TutorialLayerTest, PagesShowTheDeviceLanguagesPictures)
{
    struct Case {
        eng::LanguageType language;
        std::vector<std::string> pictures;
    };
    // Pictures are listed in page order, which the file numbers need not follow: in Japanese the
    // second page, "press_hold", shows tutorial_3.png.
    const std::vector<Case> cases{
        {eng::LanguageType::JAPANESE,
         {"tutorial_1.png", "tutorial_3.png", "tutorial_2.png", "tutorial_5.png", "tutorial_6.png", "tutorial_4.png"}},
        {eng::LanguageType::ENGLISH,
         {"tutorial_1-1.png", "tutorial_3-1.png", "tutorial_2-1.png", "tutorial_5-1.png", "tutorial_6-1.png",
          "tutorial_4-1.png"}},
        {eng::LanguageType::KOREAN,
         {"tutorial_kor_1.png", "tutorial_kor_2.png", "tutorial_kor_3.png", "tutorial_kor_4.png",
          "tutorial_kor_5.png", "tutorial_kor_6.png"}},
    };
    runTitle();
    for (const Case& c : cases) {
        // Set before the layer is created, because its pictures are checked straight afterwards
        // with no frame run in between.
        eng::Application::setCurrentLanguage(c.language);
        TutorialLayer* layer = TutorialLayer::create();
        ASSERT_NE(layer, nullptr);
        screen()->addChild(layer);
        for (size_t i = 0; i < PAGES.size(); ++i) {
            const auto* shown = dynamic_cast<const eng::ui::ImageView*>(nodeAt(layer->getChildren().front(), PAGES[i]));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getTextureFile(), c.pictures[i]) << PAGES[i];
        }
        layer->removeFromParent();
    }
}

// The condition is complete from the moment the tutorial shows, so leaving early does not bring it back.
TEST_F(TutorialLayerTest, LeavingWhileItIsUpDoesNotBringItBack)
{
    runFirstGame();
    eng::Director::getInstance().reset();
    restart();
    ASSERT_NE(runGame(false), nullptr);
    // The first run had its tutorial after 2 s and one frame, 121 frames; 2.1 s is 126, late
    // enough for one to have appeared.
    advance(2.1);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
}

TEST_F(TutorialLayerTest, ALayoutWithoutTheSkipButtonGivesNoTutorial)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(TutorialLayer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("TutorialLayer.csb: no node \"skip\""));
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
    EXPECT_TRUE(tutorialDone()) << "a later start shows the bars instead of trying again";
}

} // namespace
