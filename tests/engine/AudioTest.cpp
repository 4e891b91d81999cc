/*
 * Checks the state and the records that the engine's audio keeps about music and effects. The
 * tests issue play, pause, stop and volume calls, let engine time pass with advance, and read the
 * outcome back through getters and the lists of plays. Time matters in two places: a track with a
 * set length ends by itself, and each effect is stamped with the moment it was played.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Audio.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class AudioTest : public test::EngineTest {
protected:
    // One object shared by the tests: the counts of recorded plays below hold only if nothing of
    // an earlier test is left in it.
    Audio& audio = Audio::getInstance();
};

TEST_F(AudioTest, MusicPlaysFromPlayUntilStopAndResumesOnlyFromAPause)
{
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();  // nothing paused: nothing starts
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.playBackgroundMusic("bgm_game.mp3", true);
    // No length was set for this track, so it has no end to reach, however long the wait.
    advance(60.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isBackgroundMusicLooping());
    // Resuming while the music plays must change nothing.
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();  // a stopped track is not paused
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Stopping ends the music but does not forget which file it was.
    EXPECT_EQ(audio.getBackgroundMusicFileName(), "bgm_game.mp3");
}

TEST_F(AudioTest, TrackWithALengthEndsUnlessItLoopsAndPausesDoNotCount)
{
    audio.setTrackLength("stageclear.mp3", 2.0);
    audio.playBackgroundMusic("stageclear.mp3", false);
    advance(1.0);
    audio.pauseBackgroundMusic();
    advance(5.0);
    audio.resumeBackgroundMusic();
    advance(0.9);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    advance(0.2);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // The length set above still applies; 10 s are five times that length, and a looping track
    // plays through them.
    audio.playBackgroundMusic("stageclear.mp3", true);
    advance(10.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, VolumesAreClampedToZeroToOne)
{
    struct Case {
        float set;
        float expected;
    };
    // Both volumes get the same values: -0.5 becomes 0, 1.7 becomes 1, and values from 0 to 1, the
    // bounds included, come back unchanged.
    for (const Case& c :
         {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.2f, 0.2f}, Case{1.0f, 1.0f}, Case{1.7f, 1.0f}}) {
        audio.setBackgroundMusicVolume(c.set);
        audio.setEffectsVolume(c.set);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.expected) << c.set;
        EXPECT_EQ(audio.getEffectsVolume(), c.expected) << c.set;
    }
}

// A play records the volume set at that moment, so muting afterwards leaves the first effect at
// 0.5. The second, played at volume 0 after 1.0 + 0.5 s, is still recorded.
TEST_F(AudioTest, EffectsKeepTheEffectsVolumeAndTimeOfTheirMoment)
{
    audio.setEffectsVolume(0.5f);
    advance(1.0);
    // Given just a file name, the play must record the defaults checked below: no loop, pitch 1,
    // pan 0 and gain 1.
    const unsigned first = audio.playEffect("fuse.mp3");
    audio.setEffectsVolume(0.0f);
    advance(0.5);
    const unsigned second = audio.playEffect("bomb.mp3", true, 1.5f, -0.25f, 0.75f);
    EXPECT_NE(first, second);

    const std::vector<EffectPlay>& effects = audio.getPlayedEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].id, first);
    EXPECT_EQ(effects[0].fileName, "fuse.mp3");
    EXPECT_FALSE(effects[0].loop);
    EXPECT_EQ(effects[0].pitch, 1.0f);
    EXPECT_EQ(effects[0].pan, 0.0f);
    EXPECT_EQ(effects[0].gain, 1.0f);
    EXPECT_EQ(effects[0].volume, 0.5f);
    // Near rather than equal, since the time is the sum of many frame intervals.
    EXPECT_NEAR(effects[0].seconds, 1.0, 1e-4);
    EXPECT_EQ(effects[1].fileName, "bomb.mp3");
    EXPECT_TRUE(effects[1].loop);
    EXPECT_EQ(effects[1].pitch, 1.5f);
    EXPECT_EQ(effects[1].pan, -0.25f);
    EXPECT_EQ(effects[1].gain, 0.75f);
    EXPECT_EQ(effects[1].volume, 0.0f);
    EXPECT_NEAR(effects[1].seconds, 1.5, 1e-4);
}

// Clearing empties the three lists but leaves the music playing and the volume as it was.
TEST_F(AudioTest, RecordsKeepTheOrderAndClearWithoutTouchingTheChannel)
{
    for (const char* file : {"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"})
        audio.preloadBackgroundMusic(file);
    audio.setBackgroundMusicVolume(0.2f);
    audio.playBackgroundMusic("bgm_game.mp3", true);
    audio.playEffect("door_open.mp3");

    const std::vector<std::string> preloads = {"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"};
    EXPECT_EQ(audio.getPreloadedMusic(), preloads);
    // Preloading does not count as playing: three files were preloaded, one was played.
    ASSERT_EQ(audio.getPlayedMusic().size(), 1u);
    EXPECT_EQ(audio.getPlayedMusic()[0].fileName, "bgm_game.mp3");
    EXPECT_TRUE(audio.getPlayedMusic()[0].loop);
    EXPECT_EQ(audio.getPlayedMusic()[0].volume, 0.2f);

    audio.clearRecords();
    EXPECT_TRUE(audio.getPreloadedMusic().empty());
    EXPECT_TRUE(audio.getPlayedMusic().empty());
    EXPECT_TRUE(audio.getPlayedEffects().empty());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.2f);
}

} // namespace
} // namespace eng
