/*
 * Checks the volume arithmetic and timing of SoundManager against the calls recorded by the
 * engine's audio object. A volume is the caller's gain times the stored setting in percent.
 * Delayed effects and the steps of a music fade are tied to the current screen, so changing the
 * screen cancels those still due. The stepwise tests depend on simulated time, counted in frames
 * of 1/60 s.
 */
#include "Manager/SoundManager.h"

#include <string>

#include <gtest/gtest.h>

#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

eng::Audio& audio()
{
    return eng::Audio::getInstance();
}

SoundManager* sound()
{
    return SoundManager::getInstance();
}

// Runs the title before each test, because delayed effects and fades need a screen to live on.
class SoundManagerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        runTitle();
    }

    // Music playing at volume.
    static void playAt(float volume)
    {
        audio().setBackgroundMusicVolume(volume);
        audio().playBackgroundMusic(SoundManager::fileName::BGM_GAME, true);
    }
};

TEST_F(SoundManagerTest, CreationPreloadsTheThreeTracks)
{
    audio().reset();
    // The manager has to be made anew after the audio record is cleared, since preloading happens
    // at creation.
    SoundManager::destroyInstance();
    sound();
    EXPECT_EQ(audio().getPreloadedMusic(),
              (std::vector<std::string>{"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"}));
}

TEST_F(SoundManagerTest, PlayScalesTheGainByTheStoredVolumeAndLoopsOnlyTheGameTrack)
{
    DataManager::getInstance()->saveBgmVolume(50);
    sound()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // The game track's gain is 0.4 and the stored setting 50 percent, which makes 0.2.
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.2f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().isBackgroundMusicLooping());
    EXPECT_FLOAT_EQ(sound()->getDefaultBgmVolume(), 0.4f);

    sound()->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    EXPECT_EQ(audio().getPlayedMusic().size(), 1u) << "a playing track goes on";
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.2f);
    // The new gain is remembered although the playing track keeps both its place and its volume.
    EXPECT_FLOAT_EQ(sound()->getDefaultBgmVolume(), 0.7f);

    audio().stopBackgroundMusic();
    // The same name in another array is not the game track, so it plays once.
    const std::string copy = SoundManager::fileName::BGM_GAME;
    sound()->play(copy.c_str(), 1.0f);
    // A gain of 1.0 at 50 percent gives 0.5.
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.5f);
    EXPECT_FALSE(audio().isBackgroundMusicLooping());
}

// Cases: stored effect volume and gain against the effects volume set.
TEST_F(SoundManagerTest, EffectVolumeIsGainTimesTheStoredVolume)
{
    struct Case {
        int stored;
        float gain;
        float volume;
    };
    for (const Case& c : {Case{100, 0.5f, 0.5f}, Case{60, 0.5f, 0.3f}, Case{0, 1.0f, 0.0f}, Case{100, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.stored);
        DataManager::getInstance()->saveSeVolume(c.stored);
        sound()->soundEffect(SoundManager::fileName::YES_BTN, c.gain);
        const eng::EffectPlay& played = audio().getPlayedEffects().back();
        // For example, stored 60 with gain 0.5 gives 0.3, and stored 0 gives silence whatever the
        // gain.
        EXPECT_FLOAT_EQ(played.volume, c.volume);
        EXPECT_EQ(played.fileName, "yes.mp3");
        EXPECT_FALSE(played.loop);
        EXPECT_EQ(played.pitch, 1.0f);
        EXPECT_EQ(played.pan, 0.0f);
        // The caller's gain is already part of the volume, so the play's own gain stays 1; using
        // it in both places would apply it twice.
        EXPECT_EQ(played.gain, 1.0f);
    }
}

TEST_F(SoundManagerTest, DelayedEffectPlaysLaterUnlessTheScreenChanges)
{
    sound()->soundEffect(SoundManager::fileName::CORRECT, 1.0f, 2.0f);
    advance(2.0 - 1.0 / 60.0);
    EXPECT_TRUE(audio().getPlayedEffects().empty());
    frames(1);
    ASSERT_EQ(audio().getPlayedEffects().size(), 1u);
    EXPECT_EQ(audio().getPlayedEffects()[0].fileName, "correct.mp3");

    sound()->soundEffect(SoundManager::fileName::CORRECT, 1.0f, 2.0f);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE, 0.5f);
    advance(3.0);
    // The second effect was due after 2 s, but the screen changed first, so the count stays at
    // one.
    EXPECT_EQ(audio().getPlayedEffects().size(), 1u);
}

TEST_F(SoundManagerTest, StopMusicLowersTheVolumeInTenStepsAndStopsAtTheTenth)
{
    playAt(0.4f);
    // From 0.4 each step takes off a tenth of the starting volume, 0.04. The first leaves 0.36 at
    // once, the ninth 0.04 after 0.8 s, and the tenth reaches 0 at 0.9 s and stops the track.
    sound()->stopMusic();
    frames(1);
    EXPECT_NEAR(audio().getBackgroundMusicVolume(), 0.36f, 1e-6) << "the first step at once";
    for (int step = 1; step <= 8; ++step) {
        advance(0.1);
        EXPECT_NEAR(audio().getBackgroundMusicVolume(), 0.36f - 0.04f * static_cast<float>(step), 1e-5) << step;
    }
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    advance(0.1);
    EXPECT_NEAR(audio().getBackgroundMusicVolume(), 0.0f, 1e-6);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "stopped at 0.9 s";
    EXPECT_TRUE(eng::Log::contains("0.360000"));
}

// Cases: fades of every length stop the track at their tenth step, at 0.9 of their time.
TEST_F(SoundManagerTest, EveryFadeLengthStopsAtItsTenthStep)
{
    for (const float seconds : {0.5f, 1.0f, 2.0f, 5.0f}) {
        SCOPED_TRACE(seconds);
        playAt(0.8f);
        sound()->stopMusic(seconds);
        // Stops two frames before the tenth step, and the three frames below go one past it. For
        // 0.5 s the step falls at 0.45 s, for 5 s at 4.5 s.
        advance(0.9 * seconds - 2.0 / 60.0);
        EXPECT_TRUE(audio().isBackgroundMusicPlaying());
        EXPECT_GT(audio().getBackgroundMusicVolume(), 0.0f);
        advance(3.0 / 60.0);
        EXPECT_FALSE(audio().isBackgroundMusicPlaying());
        EXPECT_NEAR(audio().getBackgroundMusicVolume(), 0.0f, 1e-6);
        // Lets the rest of the fade time pass, so nothing from this round can reach the track
        // started in the next.
        advance(seconds);
    }
}

TEST_F(SoundManagerTest, FadeNeverSetsAVolumeBelowZero)
{
    playAt(0.5f);
    sound()->stopMusic();
    frames(1);
    audio().setBackgroundMusicVolume(0.1f);  // lowered meanwhile, as the settings slider may
    eng::Log::clear();
    // Steps of 0.05 bring the lowered 0.1 to zero well before the tenth step. The remaining steps
    // must hold at zero, and the log check rules out negative values, including a minus zero.
    advance(1.0);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(eng::Log::contains("-0."));
    EXPECT_TRUE(eng::Log::contains("0.000000"));
}

TEST_F(SoundManagerTest, ScreenChangeDropsTheStepsStillDue)
{
    playAt(0.4f);
    sound()->stopMusic();
    advance(0.3);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE, 0.1f);
    const float volume = audio().getBackgroundMusicVolume();
    advance(1.0);
    EXPECT_LT(volume, 0.4f);
    // An uninterrupted fade would have stopped the track 0.9 s after it began. More than that has
    // passed, so the music still playing shows that the remaining steps were dropped.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_GT(audio().getBackgroundMusicVolume(), 0.0f);
}

} // namespace
