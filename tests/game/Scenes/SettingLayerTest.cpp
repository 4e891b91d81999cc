/*
 * Opens the settings dialog over a screen, drags its sliders with a simulated finger and checks
 * what they show, how loud the music is and what gets stored. The sliders act on the running sound
 * at once, whereas the stored volumes change only with a tap on "close". Tests reach the widgets
 * through the dialog's layout root, so openSettings() has to come before slider() and label().
 */
#include "Scenes/SettingLayer.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

// The sliders span x 120 to 520 on the canvas: a finger at x sets (x - 120) / 4 per cent.
constexpr float SLIDER_LEFT = 120.0f;
constexpr float SE_Y = 680.0f;
constexpr float BGM_Y = 480.0f;

// The inverse of that formula: 57 % lies at 120 + 4 * 57 = 348.
float xFor(int percent)
{
    return SLIDER_LEFT + 4.0f * static_cast<float>(percent);
}

class SettingLayerTest : public OverlayTest {
protected:
    SettingLayer* openSettings()
    {
        settings = SettingLayer::create();
        // An expectation with a null check stands in for an assertion here, because ASSERT macros
        // can only be used in functions that return void.
        EXPECT_NE(settings, nullptr);
        if (settings != nullptr)
            screen()->addChild(settings);
        return settings;
    }
    eng::ui::Slider* slider(const char* name) const
    {
        return settings->getChildByName("SettingLayer")->getChildByName<eng::ui::Slider*>(name);
    }
    std::string label(const char* name) const
    {
        return slider(name)->getChildByName<eng::ui::Text*>("label")->getString();
    }
    // A drag along the slider at y from its middle to percent.
    static void dragTo(float y, int percent) { drag({320.0f, y}, {{xFor(percent), y}}); }
    static float musicVolume() { return eng::Audio::getInstance().getBackgroundMusicVolume(); }

    SettingLayer* settings = nullptr;
};

TEST_F(SettingLayerTest, OpensWithTheStoredVolumesOnTheSlidersWithoutDimmingTheScreen)
{
    // Stored before the dialog opens, which reads them on the way in. 70 is already a ten; 35 has
    // to be snapped down to 30.
    DataManager::getInstance()->saveSeVolume(70);
    DataManager::getInstance()->saveBgmVolume(35);
    openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(slider("se")->getPercent(), 70);
    EXPECT_EQ(label("se"), "70 %");
    EXPECT_EQ(label("bgm"), "30 %");
    // The label shows the snapped value at once, but the slider's own position is checked only
    // after a frame.
    frames(1);
    EXPECT_EQ(slider("bgm")->getPercent(), 30) << "snapped to tens";
    EXPECT_EQ(settings->getOpacity(), 0);
    eng::Node* root = settings->getChildByName("SettingLayer");
    advance(0.5);
    // Halfway through a fade of one second, give or take a few frames: each frame adds about 4 of
    // the 255 steps.
    EXPECT_NEAR(root->getOpacity(), 127, 15);
    advance(0.55);
    EXPECT_EQ(root->getOpacity(), 255);
}

// Cases: a value between tens, both ends and a ten.
TEST_F(SettingLayerTest, DraggedSlidersSnapToTensAndShowTheirValue)
{
    struct Case {
        int dragged;
        int shown;
        const char* text;
    };
    openSettings();
    // Values snap down, not to the nearest ten, as 79 giving 70 shows. Each case expects a
    // different value from the one before it, so a slider that failed to move would be noticed.
    for (const Case& c : {Case{57, 50, "50 %"}, Case{100, 100, "100 %"}, Case{0, 0, "0 %"}, Case{79, 70, "70 %"},
                          Case{30, 30, "30 %"}}) {
        SCOPED_TRACE(c.dragged);
        dragTo(SE_Y, c.dragged);
        EXPECT_EQ(slider("se")->getPercent(), c.shown) << "snapped during the drag";
        EXPECT_EQ(label("se"), c.text);
        frames(1);
        EXPECT_EQ(slider("se")->getPercent(), c.shown);
    }
}

// Cases: the track's own gain at 100, a share of it below, silence at 0.
TEST_F(SettingLayerTest, MusicFollowsItsSliderAsAShareOfTheTracksGain)
{
    struct Case {
        int dragged;
        float volume;
    };
    // A track has to be playing first, since its gain of 0.4 is what the slider scales.
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    openSettings();
    frames(1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.4f);
    // 73 snaps to 70 and gives 0.4 * 0.7 = 0.28. Going from 0 back to 100 restores the full 0.4,
    // so the share is taken from the track's gain and not from the current volume.
    for (const Case& c : {Case{57, 0.4f * 0.5f}, Case{73, 0.4f * 0.7f}, Case{0, 0.0f}, Case{100, 0.4f},
                          Case{14, 0.4f * 0.1f}}) {
        SCOPED_TRACE(c.dragged);
        dragTo(BGM_Y, c.dragged);
        frames(1);
        EXPECT_FLOAT_EQ(musicVolume(), c.volume);
    }
}

TEST_F(SettingLayerTest, VolumesAreStoredOnlyWhenTheDialogCloses)
{
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    openSettings();
    advance(1.0);
    dragTo(SE_Y, 34);
    dragTo(BGM_Y, 0);
    frames(1);
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f) << "silent while the dialog is open";
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 100);

    auto* close = settings->getChildByName("SettingLayer")->getChildByName<eng::ui::Button*>("close");
    // Closing takes the dialog off the screen, which could destroy it. The extra reference keeps
    // it alive for the parent check after the fade; the release() at the end balances it.
    settings->retain();
    tapNode(close);
    EXPECT_FALSE(close->isTouchEnabled());
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 30);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 0);
    EXPECT_EQ(effects(), std::vector<std::string>{"no.mp3"});
    // The slider's 34 has snapped to 30 %, and the sound's own gain is 0.8, giving 0.24. The new
    // volume is therefore in force before the closing sound plays.
    EXPECT_FLOAT_EQ(lastEffectVolume(), 0.3f * 0.8f) << "already at the new effect volume";
    advance(0.5);
    EXPECT_EQ(settings->getParent(), screen());
    advance(0.55);
    EXPECT_EQ(settings->getParent(), nullptr);
    settings->release();
}

TEST_F(SettingLayerTest, BrokenLayoutGivesNoDialog)
{
    // The dialog comes back as null rather than half built, and the log names both the missing
    // node and its parent.
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(SettingLayer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("SettingLayer.csb: no node \"label\" of the expected kind under \"bgm\""));
}

} // namespace
