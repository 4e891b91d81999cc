/*
 * Drives the modal dialog with taps and simulated time on top of the title screen, and checks its
 * fades, buttons, wording and text scale. open() creates a dialog that attaches itself to the
 * screen, so no test here adds it by hand. The helpers then reach its widgets by node name under
 * the "frame" sprite. A press counts only after the one-second fade-in, and the dialog leaves the
 * screen one second after the press, so the tests advance time between these steps.
 */
#include "Common/FrameLayer.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

class FrameLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        runTitle();
        advance(6.0);  // past the title's intro
    }

    // A null dialog is recorded as a failure but does not stop the test, because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value. A test that needs to stop
    // there checks the result again itself.
    static FrameLayer* open(FrameLayer::FrameType type, const std::string& message = "Item is full.",
                            const std::string& icon = "")
    {
        FrameLayer* dialog = FrameLayer::createWithText(type, message, icon);
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static eng::Sprite* frameOf(const FrameLayer* dialog) { return dialog->getChildByName<eng::Sprite*>("frame"); }
    static eng::ui::Button* button(const FrameLayer* dialog, const char* name)
    {
        return frameOf(dialog)->getChildByName<eng::ui::Button*>(name);
    }
    static eng::ui::Text* textOf(const FrameLayer* dialog)
    {
        return frameOf(dialog)->getChildByName<eng::ui::Text*>("text");
    }
    // The dialog is not dereferenced here, only looked up by pointer, so the question can still be
    // asked after the screen has let it go.
    bool isShown(const FrameLayer* dialog) const
    {
        return screen()->getChildren().contains(const_cast<FrameLayer*>(dialog));
    }
};

TEST_F(FrameLayerTest, AttachesItselfToTheScreenAndFadesInOverOneSecond)
{
    // The probe joins the screen before the dialog, which sits at z-order 100, so it lies beneath
    // and counts only touches that the dialog lets through.
    std::shared_ptr<int> taps = addTapProbe(screen());
    FrameLayer* dialog = open(FrameLayer::YES_NO, "Saved game data will be deleted.", "warning.png");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), screen());
    EXPECT_EQ(dialog->getLocalZOrder(), 100);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_EQ(dialog->getChildrenCount(), 1u) << "only the frame is shown";
    EXPECT_EQ(textOf(dialog)->getString(), "Saved game data will be deleted.");
    EXPECT_EQ(frameOf(dialog)->getChildByName<eng::ui::ImageView*>("image")->getTextureFile(), "warning.png");

    eng::Sprite* frame = frameOf(dialog);
    EXPECT_EQ(frame->getOpacity(), 0);
    advance(0.5);
    // Half of the one-second fade gives 255 / 2 = 127.5, and the tolerance of 1 accepts rounding
    // either way.
    EXPECT_NEAR(frame->getOpacity(), 127, 1);
    tapNode(button(dialog, "Yes"));
    EXPECT_TRUE(isShown(dialog)) << "taps are blocked while it fades in";
    advance(0.5);
    EXPECT_EQ(frame->getOpacity(), 255);

    tap(320.0f, 1100.0f);
    EXPECT_EQ(*taps, 0) << "modal: nothing beneath it takes a touch";
}

// Cases: each button, with its sound and gain.
TEST_F(FrameLayerTest, EachButtonFiresOnceAndTheDialogLeavesAfterItsFadeOut)
{
    struct Case {
        const char* button;
        const char* sound;
        float volume;
    };
    for (const Case& c : {Case{"Yes", "yes.mp3", 0.5f}, Case{"No", "no.mp3", 0.8f}}) {
        SCOPED_TRACE(c.button);
        // Played effects pile up across the rounds; without this the second round would count two
        // sounds instead of one.
        eng::Audio::getInstance().clearRecords();
        FrameLayer* dialog = open(FrameLayer::YES_NO);
        // Removal from the screen drops the parent's reference. This extra one keeps the dialog
        // alive so that its parent can still be read afterwards, and the release at the end of the
        // round balances it.
        dialog->retain();
        advance(1.0);
        tapNode(button(dialog, c.button));
        // No time passes between the two taps, so this one arrives before the fade-out has moved
        // and must neither play a sound nor restart the closing.
        tapNode(button(dialog, c.button));
        const auto& effects = eng::Audio::getInstance().getPlayedEffects();
        ASSERT_EQ(effects.size(), 1u) << "fires once";
        EXPECT_EQ(effects[0].fileName, c.sound);
        EXPECT_FLOAT_EQ(effects[0].volume, c.volume);
        // Both buttons go off whichever was pressed, so "No" cannot follow "Yes" during the
        // fade-out.
        EXPECT_FALSE(button(dialog, "Yes")->isTouchEnabled());
        EXPECT_FALSE(button(dialog, "No")->isTouchEnabled());

        advance(0.5);
        EXPECT_NEAR(frameOf(dialog)->getOpacity(), 127, 1);
        EXPECT_TRUE(isShown(dialog));
        advance(0.5);
        EXPECT_FALSE(isShown(dialog)) << "removed at the end of the fade-out";
        EXPECT_EQ(dialog->getParent(), nullptr);
        dialog->release();
    }
}

TEST_F(FrameLayerTest, ButtonsWorkWhileTheGameMutesTaps)
{
    FrameLayer* dialog = open(FrameLayer::SINGLE_BUTTON);
    advance(1.0);
    // Taps are muted while this flag is true, whatever its name suggests. It is set after the
    // fade-in, so the dialog's own blocking plays no part in the result.
    GameManager::isTouch = true;
    tapNode(button(dialog, "Yes"));
    EXPECT_EQ(eng::Audio::getInstance().getPlayedEffects().size(), 1u);
}

TEST_F(FrameLayerTest, TouchEventRunsTheActionBetweenTheSoundAndTheClose)
{
    FrameLayer* dialog = open(FrameLayer::YES_NO);
    int runs = 0;
    // Sampled inside the action: 1 means that the sound had already been played when the action
    // ran, 0 would mean that the action came first.
    size_t effectsAtAction = 0;
    dialog->setTouchEvent([&] {
        ++runs;
        effectsAtAction = eng::Audio::getInstance().getPlayedEffects().size();
    });
    advance(1.0);
    tapNode(button(dialog, "Yes"));
    tapNode(button(dialog, "Yes"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(effectsAtAction, 1u) << "the yes sound first";
    advance(1.0);
    EXPECT_FALSE(isShown(dialog));
}

// Cases: the device languages; the single button reads "OK" in all of them.
TEST_F(FrameLayerTest, TitlesFollowTheLanguageAndTheSingleButtonSaysOk)
{
    struct Case {
        eng::LanguageType language;
        const char* yes;
        const char* no;
        const char* font;
        float fontSize;
    };
    const char* layoutFont = "NotoSansCJKjp-Regular.otf";
    // Japanese alone has its own wording, with the layout's font at size 30; the other three
    // languages share the English words at size 28.
    for (const Case& c : {Case{eng::LanguageType::JAPANESE, "はい", "いいえ", layoutFont, 30.0f},
                          Case{eng::LanguageType::ENGLISH, "Yes", "No", "", 28.0f},
                          Case{eng::LanguageType::KOREAN, "Yes", "No", "", 28.0f},
                          Case{eng::LanguageType::FRENCH, "Yes", "No", "", 28.0f}}) {
        // Three of the cases share the same title, so the language number is what tells their
        // failures apart.
        SCOPED_TRACE(c.yes + std::string(" / ") + std::to_string(static_cast<int>(c.language)));
        eng::Application::setCurrentLanguage(c.language);
        const FrameLayer* pair = open(FrameLayer::YES_NO);
        EXPECT_EQ(button(pair, "Yes")->getTitleText(), c.yes);
        EXPECT_EQ(button(pair, "No")->getTitleText(), c.no);
        EXPECT_TRUE(button(pair, "No")->isVisible());
        EXPECT_EQ(textOf(pair)->getFontName(), c.font);
        EXPECT_EQ(textOf(pair)->getFontSize(), c.fontSize);
        EXPECT_EQ(button(pair, "Yes")->getTitleFontName(), c.font);

        const FrameLayer* single = open(FrameLayer::SINGLE_BUTTON);
        EXPECT_EQ(button(single, "Yes")->getTitleText(), "OK");
        EXPECT_FALSE(button(single, "No")->isVisible());
        // With "No" hidden, "Yes" moves to the middle of the frame, half of its width.
        EXPECT_EQ(button(single, "Yes")->getPositionX(), frameOf(single)->getContentSize().width / 2.0f);
    }
}

TEST_F(FrameLayerTest, GingerMessageShowsLarger)
{
    // Both wordings are tried under one device language, so the enlargement must follow from the
    // message itself and not from the language setting.
    for (const char* message : {MessageConstants::FrameLayer::GINGER, MessageConstants::FrameLayer::EN_GINGER})
        EXPECT_EQ(textOf(open(FrameLayer::SINGLE_BUTTON, message))->getScale(), 1.2f);
    EXPECT_EQ(textOf(open(FrameLayer::SINGLE_BUTTON, "Item is full."))->getScale(), 1.0f);
}

// Cases: text widths against the 640-point window; beyond about 1219 points the rule would give a
// scale of 0 or less, so the text is fitted to the window instead.
TEST_F(FrameLayerTest, SetMessageFitsTextsWiderThanTheWindow)
{
    struct Case {
        float width;
        float scale;
        bool logged;
    };
    // Up to 640 points the scale stays at 1.2. Wider texts get 2 - width / 640 * 1.05: for 700
    // that is 2 - 1.09375 * 1.05 = 0.8515625. At 1219 this is still just above 0, at 1220 it drops
    // to about -0.0016, so the scale becomes 640 / 1220 and a line is logged.
    for (const Case& c : {Case{600.0f, 1.2f, false}, Case{640.0f, 1.2f, false}, Case{700.0f, 0.8515625f, false},
                          Case{800.0f, 0.6875f, false}, Case{1000.0f, 0.359375f, false},
                          Case{1219.0f, static_cast<float>(2.0 - (1219.0f / 640.0f) * 1.05), false},
                          Case{1220.0f, 640.0f / 1220.0f, true}, Case{2000.0f, 0.32f, true}}) {
        SCOPED_TRACE(c.width);
        // Otherwise the line logged for 1220 would also satisfy the check for 2000.
        eng::Log::clear();
        // Opening with the enlarged message makes the text start at 1.2, which is the scale the
        // two narrow cases expect to find unchanged.
        const FrameLayer* dialog = open(FrameLayer::SINGLE_BUTTON, MessageConstants::FrameLayer::EN_GINGER);
        const std::string message = "message " + std::to_string(c.width);
        // The size has to be registered before setMessage measures the string. Writing the width
        // into the message gives each case a string of its own.
        eng::ui::Text::setFixedSizeForString(message, {c.width, 40.0f});
        const_cast<FrameLayer*>(dialog)->setMessage(message);
        EXPECT_EQ(textOf(dialog)->getString(), message);
        EXPECT_FLOAT_EQ(textOf(dialog)->getScale(), c.scale);
        EXPECT_GT(textOf(dialog)->getScale(), 0.0f);
        EXPECT_EQ(eng::Log::contains("is fitted to the window"), c.logged);
    }
}

TEST_F(FrameLayerTest, LayoutWithoutANeededNodeGivesNoDialog)
{
    useFixtureTables("brokenLayouts");
    // Counted just before the attempt, so that the last check shows a failed creation leaves
    // nothing behind on the screen.
    const size_t children = screen()->getChildrenCount();
    EXPECT_EQ(FrameLayer::createWithText(FrameLayer::YES_NO, "Item is full.", ""), nullptr);
    EXPECT_TRUE(eng::Log::contains("FrameLayer.csb: no node \"No\""));
    EXPECT_EQ(screen()->getChildrenCount(), children);
}

} // namespace
