/*
 * Plays the clear screen frame by frame, from the running title to the way back to it, and checks
 * saved tables, music, opacities, taps and the terminal report at set times. A test first marks
 * bonus pieces as found and starts the title, then fades to the clear screen, because the pieces
 * decide which of two closings gets built. The fade helper stores the frame at which the screen's
 * clock reads 0, and later waits are measured from that frame. Tests that loop over cases reset
 * the director and restart the game first, so that one case does not run on the screens of the one
 * before.
 */
#include "Scenes/ClearScene.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "NativeLauncher.h"
#include "Scenes/ResultLayer.h"
#include "Scenes/TitleScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/ScreenReport.h"
#include "host/ScreenScan.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

// The pieces have consecutive ids, so eight of them are 1101 to 1108.
constexpr int FIRST_GINGER = 1101;
// Finding this many selects the "ginger" and "review" closing; the 3 of the first clear fall short
// of it.
constexpr int ALL_GINGERS = 8;

eng::Director& director()
{
    return eng::Director::getInstance();
}

eng::Audio& audio()
{
    return eng::Audio::getInstance();
}

// The two variants of the screen, fixed by the bonus pieces found before it is built.
struct Variant {
    // Shown by SCOPED_TRACE, so a failure inside a loop tells which variant it belongs to.
    const char* name;
    int gingersFound;
    // The texts and panels are names of direct children of the layout's root. The end pair is the
    // one this variant fades in; the other pair belongs to the other variant and has to stay at
    // opacity 0.
    const char* endText;
    const char* endPanel;
    const char* otherText;
    const char* otherPanel;
};
constexpr Variant FIRST_CLEAR{"first clear", 3, "sentence", "frame", "ginger", "review"};
constexpr Variant ALL_FOUND{"all pieces found", ALL_GINGERS, "ginger", "review", "sentence", "frame"};

class ClearSceneTest : public ScreenTest {
protected:
    // Straight in the item table, as play would have left it.
    static void findGingers(int count)
    {
        // With a count of 3 this marks 1101, 1102 and 1103.
        for (int id = FIRST_GINGER; id < FIRST_GINGER + count; ++id) {
            Item* piece = ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(id));
            // A found piece is both got and spent, so both flags are set, as a piece found in play
            // has them.
            piece->obtainItem();
            piece->use();
        }
        CsvManager::getInstance()->saveAll();
    }
    // From the running title through the white fade, as the exit door's ending and the eighth bonus
    // piece start it. The screen's own clock starts when it has entered, one frame later.
    void fadeToClearScreen()
    {
        // The clear screen is built within this call, so the next line can already look for it
        // without running a frame.
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
        // A failed ASSERT leaves just this helper, not the test that called it; startFrame then
        // keeps its former value.
        ASSERT_NE(clearScreen(), nullptr);
        frames(1);
        // Read after the extra frame: taken before it, every time given to runUntil would come one
        // frame early on the screen's clock.
        startFrame = static_cast<long>(director().getFrameIndex());
    }
    void startClear(const Variant& variant)
    {
        // The order matters: the old screens go first, then the game restarts, then the pieces are
        // marked, and the title and the clear screen come last, since pieces marked after the fade
        // has begun could no longer change the variant.
        director().reset();
        restart();
        findGingers(variant.gingersFound);
        runTitle();
        fadeToClearScreen();
    }
    // Whole frames up to seconds of the clear screen's clock.
    void runUntil(double seconds) const
    {
        // At 60 frames a second 2.45 s is frame 147. Rounding keeps a product that lands a hair
        // below a whole number from losing a frame.
        const long target = std::lround(seconds * 60.0);
        // The target is counted from startFrame, not from the current frame, so waits do not add
        // up and frames run by advance() count too. A time already reached runs no frame, so the
        // times in a test must rise.
        while (static_cast<long>(director().getFrameIndex()) - startFrame < target)
            frames(1);
    }

    // Null while another screen is shown, which the tests use to tell whether the clear screen is
    // still there.
    static ClearScene* clearScreen() { return dynamic_cast<ClearScene*>(screen()); }
    static eng::Node* root() { return screen()->getChildren().at(0); }
    template <class T = eng::Node>
    static T* node(std::initializer_list<const char*> path)
    {
        // Goes down one name at a time: {"frame", "obj"} gives the root's child "frame" and then
        // its child "obj". Once a name is not found the pointer stays null to the end, so a
        // missing node and a node of another type both give null.
        eng::Node* found = root();
        for (const char* name : path)
            found = found != nullptr ? found->getChildByName(name) : nullptr;
        return dynamic_cast<T*>(found);
    }
    static eng::ui::Widget* widget(const char* name) { return node<eng::ui::Widget>({name}); }
    static eng::ui::Button* panelButton(const char* panel, const char* name)
    {
        return node<eng::ui::Button>({panel, name});
    }
    // On a first clear the panel keeps the layout's own texts and fonts: those of the first clear's
    // panel as the layout file gives them, not as the screen was built.
    static void expectTheLayoutsTexts(const eng::ui::Text& label, const eng::ui::Button& review,
                                      const eng::ui::Button& title)
    {
        // A second copy is loaded because the one on screen may have been changed while it was
        // built; comparing the screen with itself would prove nothing.
        eng::Node* layout = eng::LayoutLoader::createNode(Constants::ClearScene::NAME);
        ASSERT_NE(layout, nullptr);
        eng::Node* frame = layout->getChildByName("frame");
        ASSERT_NE(frame, nullptr);
        const auto* ownLabel = frame->getChildByName<eng::ui::Text*>("label");
        const auto* ownReview = frame->getChildByName<eng::ui::Button*>("review");
        const auto* ownTitle = frame->getChildByName<eng::ui::Button*>("title");
        ASSERT_TRUE(ownLabel != nullptr && ownReview != nullptr && ownTitle != nullptr);
        EXPECT_EQ(label.getString(), ownLabel->getString());
        EXPECT_EQ(label.getFontName(), ownLabel->getFontName());
        // Pairs each button on screen with its namesake in the fresh copy, so that both go through
        // the same two checks.
        for (const auto& [button, own] : {std::pair{&review, ownReview}, std::pair{&title, ownTitle}}) {
            EXPECT_EQ(button->getTitleText(), own->getTitleText());
            EXPECT_EQ(button->getTitleFontName(), own->getTitleFontName());
        }
    }
    // Looks through the screen's direct children and gives the first match, or null if there is
    // none.
    static ResultLayer* results()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* found = dynamic_cast<ResultLayer*>(child))
                return found;
        }
        return nullptr;
    }
    // Null as long as no dialog is up; the tests rely on that to show that the bonus notice has
    // not come, or does not come at all.
    static FrameLayer* dialog()
    {
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* found = dynamic_cast<FrameLayer*>(child))
                return found;
        }
        return nullptr;
    }
    // Needs a dialog on screen, as does the tap below: neither checks dialog() for null.
    static eng::ui::Text* dialogText() { return dialog()->getChildByName("frame")->getChildByName<eng::ui::Text*>("text"); }
    static void tapDialogButton() { tapNode(dialog()->getChildByName("frame")->getChildByName("Yes")); }
    static bool storeOpened()
    {
        for (const eng::JavaCall& call : eng::JavaBridge::getCalls()) {
            // The whole argument list is compared, so a jumpUrl call with another address or with
            // further arguments does not count.
            if (call.methodName == "jumpUrl" &&
                call.arguments == std::vector<eng::JavaArgument>{std::string(NativeLauncher::Url::STORE_PAGE)})
                return true;
        }
        return false;
    }

    // Opens the counters from the closing text once it takes taps, and skips them; returns when they
    // have finished closing, on the clear screen's clock.
    double skipResults(const char* endText)
    {
        // 12.9 s is the first frame on which the closing text takes taps; one frame earlier the
        // tap would open nothing.
        runUntil(12.9);
        tapNode(widget(endText));
        EXPECT_TRUE(results()->isShown());
        advance(1.0);
        // Skipping asks first: the button brings up a dialog, and the counters close after its
        // button is tapped, within the 1.5 s that follow.
        tapNode(results()->getChildren().at(0)->getChildByName("skip"));
        advance(1.0);
        tapDialogButton();
        advance(1.5);
        EXPECT_TRUE(results()->isFinished());
        // Taken from the frame index instead of adding up the waits, so that frames run by the
        // taps are included. The waits alone make 12.9 + 1.0 + 1.0 + 1.5 = 16.4 s, or 984 frames.
        return static_cast<double>(static_cast<long>(director().getFrameIndex()) - startFrame) / 60.0;
    }

    // The director's frame index at which the clear screen's clock reads 0. Set by
    // fadeToClearScreen; runUntil and skipResults measure from it, so neither means anything
    // before that call.
    long startFrame = 0;
};

// Cases: a first clear, and the clear that the eighth piece brings; the hunt starts again from 0 in
// both.
TEST_F(ClearSceneTest, BuildingItCompletesTheClearAndResetsTheBonusHuntInTheSavedTablesAtOnce)
{
    for (const Variant& v : {FIRST_CLEAR, ALL_FOUND}) {
        SCOPED_TRACE(v.name);
        director().reset();
        restart();
        ProgressManager::getInstance()->resetAllData();  // the cases share the save folder
        findGingers(v.gingersFound);
        // Both items are got so that the reset has something to act on: the shovel (1026) must be
        // taken away, while the spear (1001) must survive.
        Item* copy = ItemManager::getInstance()->getItem(ItemManager::BONUS_SHOVEL);
        copy->obtainItem();
        ItemManager::getInstance()->getItem(ItemManager::SPEAR)->obtainItem();
        CsvManager::getInstance()->saveAll();
        runTitle();
        // Makes sure the clear is not saved yet, so that the "1" read below can come from nothing
        // but building the screen.
        ASSERT_EQ(savedCell("Condition.csv", "2002", "isComplate"), "0");

        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
        ASSERT_NE(clearScreen(), nullptr);
        // No frame has run since the call above, which pins the saving to the building of the
        // screen and not to its entering or to a later step.
        EXPECT_EQ(savedCell("Condition.csv", "2002", "isComplate"), "1");
        // Checks the full range in both cases, though the first clear had set just 1101 to 1103.
        for (int id = FIRST_GINGER; id < FIRST_GINGER + ALL_GINGERS; ++id) {
            EXPECT_EQ(savedCell("Item.csv", std::to_string(id), "isGet"), "0") << id;
            EXPECT_EQ(savedCell("Item.csv", std::to_string(id), "isUse"), "0") << id;
        }
        EXPECT_EQ(savedCell("Item.csv", "1026", "isGet"), "0") << "the hunt's second shovel is hidden again";
        EXPECT_EQ(savedCell("Item.csv", "1001", "isGet"), "1") << "the game's own items stay";

        restart();  // leaving the app now loses nothing
        EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    }
}

TEST_F(ClearSceneTest, PreviousMusicFadesOutOnTheOutgoingScreenAndTheClearMusicStartsAt2s)
{
    runTitle();
    // Started after the title runs, so that the game's music is the one playing when the fade
    // begins.
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    fadeToClearScreen();
    EXPECT_LT(audio().getBackgroundMusicVolume(), 0.4f) << "the fade starts at once";
    // The count takes in whatever runs on the title's root, so an action added to that node
    // changes this number too.
    EXPECT_EQ(director().getOutgoingScene()->getChildren().at(0)->getNumberOfRunningActions(), 9u)
        << "the other nine steps wait on the title, which the fade keeps running";
    runUntil(0.8);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_GT(audio().getBackgroundMusicVolume(), 0.0f);
    runUntil(0.9);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    // One frame before 2 s the game's music is still the last one started; together with the check
    // at 2 s this fixes the start to a single frame.
    runUntil(2.0 - FRAME);
    EXPECT_EQ(audio().getPlayedMusic().back().fileName, "bgm_game.mp3");
    runUntil(2.0);
    const eng::MusicPlay& clear = audio().getPlayedMusic().back();
    EXPECT_EQ(clear.fileName, "stageclear.mp3");
    EXPECT_FALSE(clear.loop);
    EXPECT_FLOAT_EQ(clear.volume, 0.7f);
}

// Cases: both variants. The picture zooms out over 6.45 s from 2.45 s, pulses twice and settles at
// about 9.9 s, when the clear music fades out; the closing text fades in 2 s later and takes taps
// from 12.9 s.
TEST_F(ClearSceneTest, ZoomTimelineSettlesAt9_9sAndTheClosingTextTakesTaps3sLater)
{
    struct Case {
        Variant variant;
        float settledScale;
        // Whether the picture also leaves its starting place while it settles.
        bool moved;
    };
    for (const Case& c : {Case{FIRST_CLEAR, 1.53f, false}, Case{ALL_FOUND, 1.82f, true}}) {
        SCOPED_TRACE(c.variant.name);
        startClear(c.variant);
        eng::ui::Widget* picture = widget("clear_back");
        // A copy taken before the zoom, because the first clear must end with the picture where it
        // began.
        const eng::Vec2 start = picture->getPosition();

        runUntil(2.45);
        EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
        // Half of the zoom's time gives half of its way: (1.0 + 0.48) / 2 = 0.74.
        runUntil(2.45 + 6.45 / 2.0);
        EXPECT_NEAR(picture->getScale(), 0.74f, 0.01f);
        runUntil(8.9);
        EXPECT_NEAR(picture->getScale(), 0.48f, 1e-5f);
        // The first pulse takes 0.1 s from 0.48 to 0.6 and holds until 9.4 s; the second takes 0.1
        // s to 0.9 and holds until 9.9 s. Each hold is checked at both ends.
        runUntil(9.0);
        EXPECT_NEAR(picture->getScale(), 0.6f, 1e-5f);
        runUntil(9.4);
        EXPECT_NEAR(picture->getScale(), 0.6f, 1e-5f);
        runUntil(9.5);
        EXPECT_NEAR(picture->getScale(), 0.9f, 1e-5f);
        runUntil(9.9 - FRAME);
        EXPECT_NEAR(picture->getScale(), 0.9f, 1e-5f);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.7f);
        // Two frames past the mark, so that both the music's fade and the last growth have moved
        // far enough to be seen.
        runUntil(9.9 + 2 * FRAME);
        EXPECT_LT(audio().getBackgroundMusicVolume(), 0.7f) << "the clear music fades out";
        EXPECT_GT(picture->getScale(), 0.9f);
        runUntil(10.1);
        EXPECT_FLOAT_EQ(picture->getScale(), c.settledScale);
        EXPECT_EQ(picture->getPosition(), (c.moved ? eng::Vec2{1005.0f, 474.0f} : start));
        runUntil(10.9);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());

        eng::ui::Widget* text = widget(c.variant.endText);
        runUntil(11.9);
        EXPECT_EQ(text->getOpacity(), 0);
        // Half of a fade of 1 s: 255 / 2 is 127.5, and the tolerance of 2 absorbs rounding.
        runUntil(12.4);
        EXPECT_NEAR(text->getOpacity(), 127, 2);
        // Full opacity and touch arrive together at 12.9 s; one frame earlier a tap must still
        // find nothing to hit.
        runUntil(12.9 - FRAME);
        EXPECT_FALSE(text->isTouchEnabled());
        runUntil(12.9);
        EXPECT_EQ(text->getOpacity(), 255);
        EXPECT_TRUE(text->isTouchEnabled());
        EXPECT_EQ(widget(c.variant.otherText)->getOpacity(), 0) << "the other variant stays out of sight";
        EXPECT_FALSE(widget(c.variant.otherText)->isTouchEnabled());
        EXPECT_EQ(widget(c.variant.endPanel)->getOpacity(), 0);
    }
}

// Cases: both variants. While the counters run, a tap on the closing text does nothing; once they have
// closed, it brings the end panel.
TEST_F(ClearSceneTest, ClosingTextOpensTheResultsAndAfterThemTheEndPanel)
{
    for (const Variant& v : {FIRST_CLEAR, ALL_FOUND}) {
        SCOPED_TRACE(v.name);
        startClear(v);
        runUntil(12.9);
        tapNode(widget(v.endText));
        ASSERT_TRUE(results()->isShown());
        advance(2.0);
        tapNode(widget(v.endText));  // during the lead-in the counters let it through
        advance(1.0);
        // The panel needs 1 s to fade in, and 1 s has passed since the tap, so an opacity of 0
        // shows that the tap was ignored and not merely that the fade is young.
        EXPECT_EQ(widget(v.endPanel)->getOpacity(), 0);
        // The ignored tap must not use up the text, which is needed once more to bring the panel.
        EXPECT_TRUE(widget(v.endText)->isTouchEnabled());

        tapNode(results()->getChildren().at(0)->getChildByName("skip"));
        advance(1.0);
        tapDialogButton();
        advance(1.5);
        ASSERT_TRUE(results()->isFinished());
        tapNode(widget(v.endText));
        // Switched off by the tap that counts, so a second tap cannot start the panel again.
        EXPECT_FALSE(widget(v.endText)->isTouchEnabled());
        advance(0.5);
        EXPECT_NEAR(widget(v.endPanel)->getOpacity(), 127, 2);
        advance(0.5);
        EXPECT_EQ(widget(v.endPanel)->getOpacity(), 255);
        EXPECT_EQ(widget(v.otherPanel)->getOpacity(), 0);
    }
}

// Cases: the bonus notice in each of the three languages. The panel's label fades in, "obj" blinks
// every 0.3 s, input is off for 2 s, and then the notice comes up and the buttons take taps.
TEST_F(ClearSceneTest, FirstClearEndsWithTheBlinkingMarkAndTheBonusNotice)
{
    struct Case {
        eng::LanguageType language;
        const char* notice;
    };
    for (const Case& c : {Case{eng::LanguageType::JAPANESE, MessageConstants::FrameLayer::GINGER},
                          Case{eng::LanguageType::ENGLISH, MessageConstants::FrameLayer::EN_GINGER},
                          Case{eng::LanguageType::KOREAN, "토끼를 찾아 보자!\n\n타이틀 화면으로 돌아가서 플레이하자!"}}) {
        SCOPED_TRACE(c.notice);
        director().reset();
        restart();
        // Set before the title and the clear screen are built, so that both are made in this
        // language.
        eng::Application::setCurrentLanguage(c.language);
        findGingers(FIRST_CLEAR.gingersFound);
        runTitle();
        fadeToClearScreen();
        const double closed = skipResults("sentence");
        tapNode(widget("sentence"));
        const double panelIn = closed + 2.0;  // faded in, then held 1 s
        eng::Node* mark = node({"frame", "obj"});
        eng::ui::Text* label = node<eng::ui::Text>({"frame", "label"});
        eng::ui::Button* review = panelButton("frame", "review");
        eng::ui::Button* title = panelButton("frame", "title");
        ASSERT_EQ(label->getChildrenCount(), 1u) << "the message, given as a picture";
        // The picture is a child of the label, so its displayed opacity follows the label's fade;
        // that is why it is read here instead of its own opacity.
        const eng::Node* message = label->getChildren().front();

        runUntil(panelIn - FRAME);
        EXPECT_EQ(widget("frame")->getOpacity(), 255);
        EXPECT_EQ(message->getDisplayedOpacity(), 0) << "the panel is in, its message not yet";
        EXPECT_TRUE(mark->isVisible());
        runUntil(panelIn);
        // The mark flips every 0.3 s from here: hidden at 0, shown at 0.3, hidden again at 0.6.
        EXPECT_FALSE(mark->isVisible()) << "flipped at once";
        EXPECT_FALSE(widget("frame")->isTouchEnabled());
        EXPECT_FALSE(review->isTouchEnabled());
        std::shared_ptr<int> blocked = addTapProbe(screen(), 50);
        tapCentre();
        EXPECT_EQ(*blocked, 0) << "input is off while the notice is prepared";
        runUntil(panelIn + 0.3);
        EXPECT_TRUE(mark->isVisible());
        runUntil(panelIn + 0.5);
        EXPECT_GT(message->getDisplayedOpacity(), 0) << "the message comes in with its label";
        EXPECT_LT(message->getDisplayedOpacity(), 255);
        runUntil(panelIn + 0.6);
        EXPECT_FALSE(mark->isVisible());
        runUntil(panelIn + 1.0);
        EXPECT_EQ(label->getOpacity(), 255);
        EXPECT_EQ(message->getDisplayedOpacity(), 255);
        expectTheLayoutsTexts(*label, *review, *title);

        // Input comes back and the notice appears on the same frame, 2 s after the panel is in, so
        // one frame earlier neither may be there.
        runUntil(panelIn + 2.0 - FRAME);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_FALSE(review->isTouchEnabled());
        EXPECT_FALSE(title->isTouchEnabled());
        runUntil(panelIn + 2.0);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialogText()->getString(), c.notice);
        EXPECT_EQ(dialog()->getChildByName("frame")->getChildByName<eng::ui::Button*>("Yes")->getTitleText(), "OK");
        EXPECT_TRUE(review->isTouchEnabled());
        EXPECT_TRUE(title->isTouchEnabled());
    }
}

// Cases: the review texts in English and Korean, and the layout's own in Japanese.
TEST_F(ClearSceneTest, AllPiecesFoundEndsWithTheReviewRequestThatOpensTheStorePage)
{
    struct Case {
        eng::LanguageType language;
        // Null texts mark the Japanese case, in which the layout's own texts stay.
        const char* label;
        const char* yes;
        const char* boring;
        // True where the replaced texts are drawn without a named font, which shows as an empty
        // font name.
        bool systemFont;
    };
    for (const Case& c :
         {Case{eng::LanguageType::ENGLISH, MessageConstants::FrameLayer::EN_REVIEW, "Yes", "Boring", true},
          Case{eng::LanguageType::KOREAN,
               "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 부탁드립니다.\n\n향후 개발에 도움이됩니다.", "네",
               "시시하기", true},
          Case{eng::LanguageType::JAPANESE, nullptr, nullptr, nullptr, false}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        director().reset();
        restart();
        eng::Application::setCurrentLanguage(c.language);
        findGingers(ALL_GINGERS);
        runTitle();
        fadeToClearScreen();
        // Read right after the fade, before the panel shows: the texts are already in place when
        // the screen has been built.
        eng::ui::Text* label = node<eng::ui::Text>({"review", "label"});
        eng::ui::Button* review = panelButton("review", "review");
        eng::ui::Button* title = panelButton("review", "title");
        if (c.label != nullptr) {
            EXPECT_EQ(label->getString(), c.label);
            EXPECT_EQ(review->getTitleText(), c.yes);
            EXPECT_EQ(title->getTitleText(), c.boring);
        } else {
            EXPECT_EQ(review->getTitleText(), "はい");
            EXPECT_EQ(title->getTitleText(), "つまらない");
        }
        EXPECT_EQ(label->getFontName().empty(), c.systemFont);
        EXPECT_EQ(review->getTitleFontName().empty(), c.systemFont);
        EXPECT_EQ(title->getTitleFontName().empty(), c.systemFont);

        const double closed = skipResults("ginger");
        tapNode(widget("ginger"));
        // 1 s for the panel to fade in and 1 s of hold. Unlike on a first clear, no further 2 s
        // without input follow.
        runUntil(closed + 2.0 - FRAME);
        EXPECT_FALSE(review->isTouchEnabled());
        runUntil(closed + 2.0);
        EXPECT_TRUE(review->isTouchEnabled()) << "as soon as the panel is in, plus 1 s";
        EXPECT_TRUE(title->isTouchEnabled());
        // On a first clear the notice comes at closed + 4 s, so waiting until 5 s leaves a full
        // second in which a wrong one would show.
        runUntil(closed + 5.0);
        EXPECT_EQ(dialog(), nullptr) << "no bonus notice";

        tapNode(review);
        EXPECT_TRUE(storeOpened());
        EXPECT_FALSE(review->isTouchEnabled());
        EXPECT_FALSE(title->isTouchEnabled()) << "one way out: a second would build a second title";
        // Stops one frame short of 1 s, so that the next single frame must be the one that changes
        // the screen.
        advance(1.0 - FRAME);
        EXPECT_NE(clearScreen(), nullptr);
        frames(1);
        EXPECT_NE(dynamic_cast<TitleScene*>(screen()), nullptr) << "back to the title 1 s after the tap";
        frames(1);
        EXPECT_TRUE(director().isInTransition());
    }
}

TEST_F(ClearSceneTest, BackOnTheTitleAfterAClearTheClearedPicturesShow)
{
    findGingers(FIRST_CLEAR.gingersFound);
    runTitle();
    fadeToClearScreen();
    const double closed = skipResults("sentence");
    tapNode(widget("sentence"));
    runUntil(closed + 5.0);  // the notice is up and has faded in
    tapDialogButton();       // its OK
    advance(1.0);
    // The title is there as soon as this tap returns, whereas the review button leaves the clear
    // screen up for another second.
    tapNode(panelButton("frame", "title"));
    auto* title = dynamic_cast<TitleScene*>(screen());
    ASSERT_NE(title, nullptr);
    eng::Node* titleRoot = title->getChildren().at(0);
    for (const char* name : {"titleChange", "challenge", "obj"})
        EXPECT_TRUE(titleRoot->getChildByName(name)->isVisible()) << name;
    // Long enough for the change of screens to end; the running scene is then the title's parent,
    // not the title itself.
    advance(2.0);
    EXPECT_EQ(static_cast<eng::Node*>(director().getRunningScene()), title->getParent());
}

// The host lists every visible text with its opacity, so a player at the terminal sees the counters
// go from spinning to their stored values; the closing picture shows among the widgets once it takes
// the tap that starts them.
TEST_F(ClearSceneTest, HostShowsTheClosingPictureAndEachRevealedCounter)
{
    // 3725 s is 1 h, 2 min and 5 s, shown below as "1:02:05". The three values are stored before
    // the clear screen is built.
    DataManager::getInstance()->saveTime(3725);
    DataManager::getInstance()->saveTouchCount(345);
    DataManager::getInstance()->saveHintCount(7);
    runTitle();
    fadeToClearScreen();
    runUntil(12.9);
    // Scans the screen anew on each call, so every check sees the state of its own moment.
    const auto report = [] { return host::ScreenReport::render(host::ScreenScan::ofShownScene()); };
    // The line break at the end belongs to the match: without it a longer line that merely begins
    // this way would pass.
    EXPECT_NE(report().find("ClearScene/sentence  image at (320, 270)\n"), std::string::npos) << report();
    EXPECT_NE(report().find("ClearScene/sentence  image \"clear_sentence.png\"\n"), std::string::npos) << report();
    tapNode(widget("sentence"));
    runUntil(12.9 + 5.5);
    // One tap per counter, in the order time, touches, hints, with 1 s between them for the next
    // counter to get going.
    tapCentre();
    EXPECT_NE(report().find("ResultLayer/timeCount  text \"1:02:05\"\n"), std::string::npos) << report();
    advance(1.0);
    tapCentre();
    advance(1.0);
    tapCentre();
    const std::string revealed = report();
    EXPECT_NE(revealed.find("ResultLayer/touchCount  text \"345\"\n"), std::string::npos) << revealed;
    EXPECT_NE(revealed.find("ResultLayer/hintCount  text \"7\"\n"), std::string::npos) << revealed;
}

// Cases: the screen's own layout, and the counters' layout.
TEST_F(ClearSceneTest, LayoutWithoutANeededNodeGivesNoScreenAndCompletesNothing)
{
    struct Case {
        const char* folder;
        const char* logged;
    };
    for (const Case& c : {Case{"brokenLayouts", "ClearScene.csb: no node \"sentence\""},
                          Case{"brokenResultLayout", "ResultLayer.csb: no node \"skip\""}}) {
        SCOPED_TRACE(c.folder);
        director().reset();
        restart();
        // The second case would otherwise start its title from the first case's broken folder; the
        // title must run from whole layouts in both.
        usePackagedTables();
        runTitle();
        useFixtureTables(c.folder);
        // Cleared last, so that a message found below was logged by this attempt to open the clear
        // screen.
        eng::Log::clear();
        Vantor::Scene* title = screen();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
        EXPECT_TRUE(eng::Log::contains(c.logged));
        EXPECT_EQ(screen(), title);
        // Two frames give a change of screens that was merely put off the chance to show itself.
        frames(2);
        EXPECT_FALSE(director().isInTransition());
        EXPECT_FALSE(isSaved("Condition.csv")) << "nothing was completed, so nothing was saved";
        EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    }
}

} // namespace
