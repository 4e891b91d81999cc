#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

// A music track started by playBackgroundMusic.
struct MusicPlay {
    std::string fileName;
    bool loop = false;
    float volume = 1.0f;   // the music volume when it started
    double seconds = 0.0;  // the director's total time when it started
};

// One playEffect call.
struct EffectPlay {
    unsigned id = 0;
    std::string fileName;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 1.0f;   // the effects volume at that moment
    double seconds = 0.0;  // the director's total time at that moment
};

// The audio engine: one music channel and any number of effects. It plays nothing; it keeps its state
// and a record of what the game asked, for tests and the host. One instance for the process.
class Audio {
public:
    static Audio& getInstance();

    // music
    void preloadBackgroundMusic(const std::string& fileName);
    // Replaces any track on the channel.
    void playBackgroundMusic(const std::string& fileName, bool loop = false);
    void stopBackgroundMusic();
    // Pause holds a playing track; resume does nothing unless the track is paused.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // From play until stop, and not while paused. A track without a length plays until stopped; a
    // non-looping track with a length (see setTrackLength) ends once it has played that long.
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const { return musicPaused_; }
    // The last track played, kept after it stops; empty before any.
    const std::string& getBackgroundMusicFileName() const { return musicFileName_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    // 0..1; values outside are clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // effects
    // 0..1; values outside are clamped. One setting for every effect.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    // Returns the effect's id, counting from 1.
    unsigned playEffect(const std::string& fileName, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);

    // records, oldest first
    const std::vector<std::string>& getPreloadedMusic() const { return preloadedMusic_; }
    const std::vector<MusicPlay>& getPlayedMusic() const { return playedMusic_; }
    const std::vector<EffectPlay>& getPlayedEffects() const { return playedEffects_; }
    // Forgets the records; the channel and the volumes stay as they are.
    void clearRecords();

    // for tests: seconds a file's track lasts when it does not loop
    void setTrackLength(const std::string& fileName, double seconds);
    // Back to the start: silent channel, volumes 1, no records, no track lengths.
    void reset();

private:
    Audio() = default;

    double playedSeconds() const;

    std::string musicFileName_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    double musicStartSeconds_ = 0.0;   // the director's time when the track last started or resumed
    double musicPlayedSeconds_ = 0.0;  // played before the last pause
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
    std::map<std::string, double> trackLengths_;

    std::vector<std::string> preloadedMusic_;
    std::vector<MusicPlay> playedMusic_;
    std::vector<EffectPlay> playedEffects_;
};

} // namespace eng
