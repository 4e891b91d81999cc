/*
 * Plays one background track and one-shot effects through the engine's shared audio object,
 * scaling the caller's gain by a percentage read from DataManager. The first getInstance call
 * builds the singleton, whose init preloads the music. Fade steps and delayed effects are handed
 * as actions to the current screen layer, as this node is in no scene that could run them; without
 * a layer they take effect at once. The engine holds the actual volume, and the object itself
 * keeps just the gain last passed to play.
 */
#include "Manager/SoundManager.h"

#include <algorithm>
#include <string>

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"

namespace {

constexpr int FADE_STEPS = 10;
constexpr float DEFAULT_FADE_SECONDS = 1.0f;
// The stored volumes are percentages.
constexpr float PERCENT = 100.0f;

eng::Audio& audio()
{
    return eng::Audio::getInstance();
}

} // namespace

SoundManager* SoundManager::obj = nullptr;

SoundManager* SoundManager::getInstance()
{
    if (obj == nullptr)
        obj = create();
    return obj;
}

void SoundManager::destroyInstance()
{
    if (obj != nullptr)
        obj->release();
    // Cleared so that the next getInstance builds a new manager instead of returning the released
    // one.
    obj = nullptr;
}

SoundManager* SoundManager::create()
{
    auto* manager = new SoundManager();
    // A failed init leaves obj null, so the next getInstance tries again.
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool SoundManager::init()
{
    if (!Node::init())
        return false;
    audio().preloadBackgroundMusic(fileName::BGM_STAGE_CLEAR);
    audio().preloadBackgroundMusic(fileName::BGM_GAME);
    audio().preloadBackgroundMusic(fileName::BGM_TITLE);
    return true;
}

void SoundManager::play(const char* file, float gain)
{
    defaultBgmVolume = gain;
    const int volume = DataManager::getInstance()->getBgmVolume();
    if (audio().isBackgroundMusicPlaying())
        return;
    // A stored volume of 50 and a gain of 0.4 give 0.4 * (50 / 100) = 0.2. It has to be set at
    // each start, because a finished fade leaves the volume at about 0.
    audio().setBackgroundMusicVolume(gain * (static_cast<float>(volume) / PERCENT));
    audio().preloadBackgroundMusic(file);
    // This compares addresses, not characters: the same name held in another array would play
    // without looping.
    audio().playBackgroundMusic(file, file == fileName::BGM_GAME);
}

void SoundManager::stopMusic(float seconds)
{
    // Taken once, before the first step, so that the steps are equal: from 0.4 each removes 0.04.
    // A tenth of the volume left at each step would shrink and never reach 0.
    const float stepVolume = static_cast<float>(audio().getBackgroundMusicVolume() * 0.1);
    Vantor::Scene* layer = SceneManager::getInstance()->getCurrentLayer();
    if (layer == nullptr) {
        eng::log("SoundManager::stopMusic: no screen layer to fade on; the music stops at once");
        audio().stopBackgroundMusic();
        return;
    }
    for (int i = 0; i < FADE_STEPS; ++i) {
        const bool last = i == FADE_STEPS - 1;
        // Ten sequences start together and differ in their delay. For seconds = 1 the delays are
        // 0, 0.1 and so on to 0.9, so the music stops at 0.9.
        layer->runAction(eng::Sequence::create(
            eng::DelayTime::create(static_cast<float>(seconds * 0.1 * i)), eng::CallFunc::create([stepVolume, last] {
                lowerMusic(stepVolume);
                if (last)
                    audio().stopBackgroundMusic();
            })));
    }
}

void SoundManager::stopMusic()
{
    stopMusic(DEFAULT_FADE_SECONDS);
}

void SoundManager::resumptionMusci()
{
    audio().resumeBackgroundMusic();
}

void SoundManager::soundEffect(const char* file, float gain)
{
    const int volume = DataManager::getInstance()->getSeVolume();
    audio().setEffectsVolume(static_cast<float>(volume) * gain / PERCENT);
    audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::soundEffect(const char* file, float gain, float delaySeconds)
{
    Vantor::Scene* layer = SceneManager::getInstance()->getCurrentLayer();
    if (layer == nullptr) {
        eng::log("SoundManager::soundEffect(%s): no screen layer to wait on; it plays at once", file);
        soundEffect(file, gain);
        return;
    }
    // A copy of the name: the caller's text need not outlive the delay.
    layer->runAction(eng::Sequence::create(
        eng::DelayTime::create(delaySeconds),
        eng::CallFunc::create([name = std::string(file), gain] { getInstance()->soundEffect(name.c_str(), gain); })));
}

void SoundManager::lowerMusic(float stepVolume)
{
    // The clamp catches a last subtraction that rounding would carry just below 0.
    const float volume = std::max(0.0f, audio().getBackgroundMusicVolume() - stepVolume);
    audio().setBackgroundMusicVolume(volume);
    eng::logInfo("%f", volume);
}
