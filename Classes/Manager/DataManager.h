#pragma once

#include "engine/scene/Node.h"

// The values kept outside the CSV tables, in the engine's key-value store: volumes, the counters of
// the current game, the messenger promotion flag and the first-launch marker. Every value is written
// at once. A singleton made on first use; never placed in a scene.
class DataManager : public eng::Node {
public:
    static constexpr char INITIAL_SETTING[] = "initialSetting";
    static constexpr char BGM[] = "bgm";
    static constexpr char SE[] = "se";
    static constexpr char TOUCH_COUNT[] = "touch";
    static constexpr char TIME[] = "time";
    static constexpr char HINT[] = "hint";
    static constexpr char LINE[] = "line";

    // The first call writes the first-launch defaults when they are not there yet.
    static DataManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    bool init() override;

    // Once ever: "initialSetting" = true, "se" = 100 and "bgm" = 100, written together. Later launches
    // change nothing.
    void initialSetting();
    bool isInitialSetting() const;

    // volumes in percent, 0 to 100; a volume never stored reads 100. A stored value out of range reads
    // as the nearest in range, logged once (it is stored in its place); so do the counters below.
    void saveBgmVolume(int volume);
    void saveSeVolume(int volume);
    int getBgmVolume() const;
    int getSeVolume() const;

    // the current game, from 0 (time in seconds); a key never written reads 0 or false
    void saveTouchCount(int count);
    void saveTime(int seconds);
    void saveHintCount(int count);
    int getTouchCount() const;
    int getTime() const;
    int getHintCount() const;

    // the messenger promotion has been shown
    void saveLineAt();
    bool isShowLineAt() const;

private:
    static DataManager* create();

    static DataManager* _dataManager;
};
