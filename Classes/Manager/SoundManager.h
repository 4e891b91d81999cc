#pragma once

#include "engine/scene/Node.h"

// The game's one music track and its sound effects, every volume scaled by the player's stored
// settings, and the ten-step fade of the music. The file names are plain zero-terminated arrays: one
// object each for the whole program, so a caller may compare a name by its address. A singleton made
// at launch; never placed in a scene.
class SoundManager : public eng::Node {
public:
    struct fileName {
        static constexpr char BGM_GAME[] = "bgm_game.mp3";
        static constexpr char BGM_TITLE[] = "bgm_title.mp3";
        static constexpr char BGM_STAGE_CLEAR[] = "stageclear.mp3";
        static constexpr char CLAP[] = "clap.m4a";
        static constexpr char DRUM_ROLL_START[] = "drum-roll1.mp3";
        static constexpr char DRUM_ROLL_END[] = "roll-finish1.mp3";
        static constexpr char TRAIN2[] = "train2.mp3";
        static constexpr char TRASH[] = "paper-round1.mp3";
        static constexpr char PAPER[] = "paper-take2.mp3";
        static constexpr char PAPA[] = "Phrase02-1.mp3";
        static constexpr char BOMB[] = "bomb.mp3";
        static constexpr char BOMB2[] = "bomb2.mp3";
        static constexpr char FUSE[] = "fuse.mp3";
        static constexpr char POWER_DOWN[] = "powerdown07.mp3";
        static constexpr char JUMP[] = "jump.mp3";
        static constexpr char SCISSORS[] = "scissors.mp3";
        static constexpr char WATER_BATHTAB[] = "addwater_bathTab.m4a";
        static constexpr char WATER_CLOSE[] = "water_close.mp3";
        static constexpr char POURING_WATER[] = "water.m4a";
        static constexpr char DRAWER_OPEN[] = "drawer-open1.m4a";
        static constexpr char DOOR_OPEN[] = "door_open.mp3";
        static constexpr char DOOR_OPEN_LIGHT[] = "door_open_light.mp3";
        static constexpr char DOOR_CLOSE_LIGHT[] = "door_close_light.m4a";
        static constexpr char DOOR_OPEN_OLD[] = "door_open_old.mp3";
        static constexpr char REFRIGERATOR_OPEN[] = "refrigerator_open.mp3";
        static constexpr char SCWREW[] = "screw.m4a";
        static constexpr char ITEM_GET[] = "itemGet.mp3";
        static constexpr char CORRECT[] = "correct.mp3";
        static constexpr char GREATE[] = "greate.mp3";
        static constexpr char VANITY_BTN[] = "vanity_btn.mp3";
        static constexpr char CUSHION[] = "cushion.mp3";
        static constexpr char YES_BTN[] = "yes.mp3";
        static constexpr char NO_BTN[] = "no.mp3";
        static constexpr char SWITCHNG[] = "switching.mp3";
        static constexpr char REMOCOM_ON[] = "remocon_powerBtn.m4a";
        static constexpr char DIVING[] = "diving.mp3";
    };

    // music gains, multiplied by the stored music volume
    static constexpr float BGM_GAME_VOLUME = 0.4f;
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;
    // gains of tracks that nothing plays yet
    static constexpr float BGM_TITLE_VOLUME = 1.0f;
    static constexpr float BGM_GAME_VOLUME2 = 0.5f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.4f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.8f;

    // The first call preloads the three music tracks.
    static SoundManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    bool init() override;

    // music
    // Starts file at gain times the stored music volume, looping when file is fileName::BGM_GAME itself,
    // unless music is playing already: then only the gain is remembered.
    void play(const char* file, float gain);
    // Lowers the music in ten equal steps, seconds / 10 apart starting now, and stops it at the tenth
    // step; the volume never goes below 0. The steps run on the current screen layer, so a screen
    // change drops those still due.
    void stopMusic(float seconds);
    void stopMusic();
    void resumptionMusci();
    // The gain of the last play, before the stored volume applies.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }

    // effects
    // Plays file once with the effects volume set to gain times the stored effect volume; that one
    // volume applies to every effect still sounding.
    void soundEffect(const char* file, float gain);
    // The same after delaySeconds, on the current screen layer.
    void soundEffect(const char* file, float gain, float delaySeconds);

private:
    static SoundManager* create();
    // One fade step: the music volume down by stepVolume, not below 0.
    static void lowerMusic(float stepVolume);

    static SoundManager* obj;
    float defaultBgmVolume = 0.0f;
};
