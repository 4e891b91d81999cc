#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

class Condition;
class Hint;

// The record of progress: one Condition per row of "Condition.csv", the choice of the next hint, and
// the resets for a new game and for the bonus hunt. A singleton made on first use; never placed in a
// scene.
class ProgressManager : public eng::Node {
public:
    // The "Condition.csv" row ids; a condition is found at position id - 2001. 2003, 2004 and 2007 to
    // 2009 are rows that keep the ids consecutive.
    enum ConditionType : int {
        TUTORIAL_DONE = 2001,
        GAME_CLEAR = 2002,
        DOOR_INPUT_SOLVED = 2005,
        DOOR_OPENED = 2006,
        ANEMONE_DRAWER_INPUT_TOP_SOLVED = 2010,
        ANEMONE_DRAWER_TOP_OPENED = 2011,
        ANEMONE_DRAWER_INPUT_CENTER_SOLVED = 2012,
        ANEMONE_DRAWER_CENTER_OPENED = 2013,
        ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED = 2014,
        ANEMONE_DRAWER_BOTTOM_OPENED = 2015,
        SHARK_DRAWER_INPUT_TOP_SOLVED = 2016,
        SHARK_DRAWER_TOP_OPENED = 2017,
        SHARK_DRAWER_INPUT_CENTER_SOLVED = 2018,
        SHARK_DRAWER_CENTER_OPENED = 2019,
        SHARK_DRAWER_INPUT_BOTTOM_SOLVED = 2020,
        SHARK_DRAWER_BOTTOM_OPENED = 2021,
        DOOR_DRAWER_INPUT_TOP_SOLVED = 2022,
        DOOR_DRAWER_TOP_OPENED = 2023,
        DOOR_DRAWER_INPUT_CENTER_SOLVED = 2024,
        DOOR_DRAWER_CENTER_OPENED = 2025,
        DOOR_DRAWER_INPUT_BOTTOM_SOLVED = 2026,
        DOOR_DRAWER_BOTTOM_OPENED = 2027,
        REFRIGERATOR_INPUT_TOP_SOLVED = 2028,
        REFRIGERATOR_TOP_OPENED = 2029,
        REFRIGERATOR_INPUT_BOTTOM_SOLVED = 2030,
        REFRIGERATOR_BOTTOM_OPENED = 2031,
        FORKLIFT_INPUT_SOLVED = 2032,
        FORKLIFT_DOOR_OPENED = 2033,
        TRAIN_INPUT_BLUE_SOLVED = 2034,
        BLUE_TRAIN_OPENED = 2035,
        TRAIN_INPUT_GREEN_SOLVED = 2036,
        GREEN_TRAIN_OPENED = 2037,
        GAS_STATION_INPUT_SOLVED = 2038,
        SUBMARINE_LEFT = 2039,
        POOL_ANIMAL_APPEARED = 2040,
        GREEN_TRAIN_CALLED = 2041,
        BLUE_TRAIN_CALLED = 2042,
        CASTLE_MOVIE_SHOWN = 2043,
    };

    static ProgressManager* getInstance();
    // Forgets the instance as a restart would; for tests and hosts that start over in one process.
    static void destroyInstance();
    bool init() override;

    // conditions
    // The record at position type - 2001. An id that is not in place there is logged, and a record of
    // that id is returned, which reads its row wherever it is (or as a missing row).
    Condition* getCondition(ConditionType type) const;
    // Marks the condition complete and saves every table.
    void complateCondition(ConditionType type);

    // hints
    // The hint the player needs next: the first row none of whose conditions holds, routed to the
    // station's code steps; the last row when every row is obsolete. Autoreleased. Null, logged, when
    // the hint table has no rows.
    Hint* getHint() const;
    // Marks the current hint open, shows it and saves every table; nothing when there is no hint.
    void provideIncentive();
    // Everything getHint reads: the revisions of the language's hint table, the items and the conditions
    // (0 for a table that cannot be read), and the station's entered code. While they stay equal, getHint
    // selects the same hint, so what is shown of it can be kept until they change.
    struct HintInputs {
        unsigned long hintRevision = 0;
        unsigned long itemRevision = 0;
        unsigned long conditionRevision = 0;
        std::vector<int> stationPasswords;
        bool operator==(const HintInputs&) const = default;
    };
    static HintInputs getHintInputs();

    // resets
    // A new game: play time and taps 0 (the hint count stays), every panel's live entry back to its
    // default, every flag of the hint, item and condition tables "0"; saves and logs the three tables.
    void resetAllData();
    // The bonus hunt: the screws and the station code back to their defaults, the bonus pieces and the
    // second copies of items 1023 to 1027 hidden again, conditions above 2100 cleared; saves.
    void resetGingerBread();
    // Every panel's live entry, the box's bars and the submarine's screws back to their defaults, as at
    // the start of the process; nothing else changes and nothing is saved.
    static void resetInputLists();

private:
    static ProgressManager* create();

    // A hint is obsolete once any of its condition pairs holds.
    static bool isObsolete(const Hint* hint);
    static bool pairHolds(const std::string& conditionId, const std::string& conditionKey);
    // The routing of the station steps, which depend on the train the station's code calls.
    static Hint* routeStationHint(Hint* candidate);

    static ProgressManager* obj;
    eng::Vector<Condition*> conditions;
};
