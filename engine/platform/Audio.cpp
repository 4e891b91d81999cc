/*
 * Models a music channel and records effects against the director's clock. Nothing ticks: whether
 * a track still plays is worked out at each query, from the time stored at the last pause plus the
 * clock's advance since the last start or resume.
 */
#include "engine/platform/Audio.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace eng {
namespace {

double now()
{
    return Director::getInstance().getTotalTime();
}

} // namespace

Audio& Audio::getInstance()
{
    static Audio audio;
    return audio;
}

// music

void Audio::preloadBackgroundMusic(const std::string& fileName)
{
    preloadedMusic_.push_back(fileName);
}

void Audio::playBackgroundMusic(const std::string& fileName, bool loop)
{
    musicFileName_ = fileName;
    musicLoop_ = loop;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicStartSeconds_ = now();
    musicPlayedSeconds_ = 0.0;
    playedMusic_.push_back({fileName, loop, musicVolume_, musicStartSeconds_});
}

void Audio::stopBackgroundMusic()
{
    musicPlaying_ = false;
    musicPaused_ = false;
}

void Audio::pauseBackgroundMusic()
{
    // A track that has run out is not paused either, so a later resume does not revive it.
    if (!isBackgroundMusicPlaying())
        return;
    // Must come before the flag is set, since playedSeconds returns the stored value once paused.
    musicPlayedSeconds_ = playedSeconds();
    musicPaused_ = true;
}

void Audio::resumeBackgroundMusic()
{
    if (!musicPaused_)
        return;
    musicPaused_ = false;
    musicStartSeconds_ = now();
}

bool Audio::isBackgroundMusicPlaying() const
{
    if (!musicPlaying_ || musicPaused_)
        return false;
    const auto length = trackLengths_.find(musicFileName_);
    // With a length of 10, paused after 4 s and resumed at time 20, a track still plays at 25 (9
    // s) and has ended at 26.
    return musicLoop_ || length == trackLengths_.end() || playedSeconds() < length->second;
}

void Audio::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

double Audio::playedSeconds() const
{
    if (musicPaused_)
        return musicPlayedSeconds_;
    return musicPlayedSeconds_ + (now() - musicStartSeconds_);
}

// effects

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

unsigned Audio::playEffect(const std::string& fileName, bool loop, float pitch, float pan, float gain)
{
    playedEffects_.push_back({++lastEffectId_, fileName, loop, pitch, pan, gain, effectsVolume_, now()});
    return lastEffectId_;
}

// records

void Audio::clearRecords()
{
    // Effect ids go on counting; only reset starts them at 1 again.
    preloadedMusic_.clear();
    playedMusic_.clear();
    playedEffects_.clear();
}

void Audio::setTrackLength(const std::string& fileName, double seconds)
{
    trackLengths_[fileName] = seconds;
}

void Audio::reset()
{
    *this = Audio();
}

} // namespace eng
