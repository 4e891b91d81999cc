#pragma once

// The game's music and sound effects. The file names are plain zero-terminated arrays: one object each
// for the whole program, so a caller may compare a name by its address.
class SoundManager {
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
};
