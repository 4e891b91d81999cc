/*
 * Exercises the progress rules: looking up conditions, choosing the current hint, opening it, and
 * the two resets, one for a new game and one for the bonus hunt. Tests put flags into the loaded
 * tables through the model records, then ask ProgressManager, which reads the same tables. The
 * hint also depends on StationInput::currentPasswords, a static list that a test has to set itself
 * when the code matters. Saved cells are checked apart from loaded values, because a change in
 * memory alone would be lost at the next restart.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Models/Item.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "engine/base/Log.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/InputLists.h"

namespace {

using ConditionType = ProgressManager::ConditionType;

// Gives the tests short verbs for changing game state by numeric id. They act on model records
// made on the spot and bypass ProgressManager, so the state under test does not depend on the code
// being tested.
class ProgressManagerTest : public game::test::GameTest {
protected:
    static void complete(int id) { Condition::createWithId(std::to_string(id))->complate(); }
    static void obtain(int id) { Item::createWithId(std::to_string(id))->obtainItem(); }
    // Leaves the item both got and used. Obtaining alone is a different state: in the ladder, item
    // 1001 got gives hint 3002, and spent gives 3003.
    static void spend(int id)
    {
        obtain(id);
        Item::createWithId(std::to_string(id))->use();
    }
    static void open(int id) { Hint::createWithId(std::to_string(id))->releaseHint(); }
    // Maps a null hint to -1, which no hint id uses, so a missing hint shows up as a failed
    // comparison and not as a crash.
    static int currentHintId()
    {
        const Hint* hint = ProgressManager::getInstance()->getHint();
        return hint == nullptr ? -1 : hint->getHintId();
    }
    // Every flag of a loaded table, by column.
    static std::vector<std::string> column(const std::string& table, const std::string& key)
    {
        return CsvManager::getInstance()->getCsvData(table)->getValues(key);
    }
};

TEST_F(ProgressManagerTest, ConditionsAreFoundByPositionAndSavedWhenCompleted)
{
    ProgressManager* progress = ProgressManager::getInstance();
    Condition* cleared = progress->getCondition(ConditionType::GAME_CLEAR);
    EXPECT_EQ(cleared->getConditionId(), 2002);
    EXPECT_EQ(progress->getCondition(ConditionType::CASTLE_MOVIE_SHOWN)->getConditionId(), 2043);
    EXPECT_FALSE(cleared->isComplate());

    progress->complateCondition(ConditionType::GAME_CLEAR);
    // The record was fetched before the condition was completed, yet it reports the new state.
    EXPECT_TRUE(cleared->isComplate());
    EXPECT_EQ(savedCell("Condition.csv", "2002", "isComplate"), "1");
    // Completing a condition a second time must leave the saved flag at 1.
    progress->complateCondition(ConditionType::GAME_CLEAR);
    EXPECT_EQ(savedCell("Condition.csv", "2002", "isComplate"), "1");
    EXPECT_FALSE(eng::Log::contains("ProgressManager::getCondition"));
}

TEST_F(ProgressManagerTest, AConditionIdOutsideTheTableIsLoggedAndReadsAsAMissingRow)
{
    ProgressManager* progress = ProgressManager::getInstance();
    // The table has 43 rows, so 2043 is the last id in place. 2000 lies just before the first row,
    // 2044 just after the last, and 2101 far beyond.
    for (const int id : {2000, 2044, 2101}) {
        SCOPED_TRACE(id);
        // Without this a message logged for an earlier id would stay in the log for the rounds
        // that follow.
        eng::Log::clear();
        Condition* condition = progress->getCondition(static_cast<ConditionType>(id));
        ASSERT_NE(condition, nullptr);
        EXPECT_TRUE(eng::Log::contains("ProgressManager::getCondition: Condition.csv has no row " +
                                       std::to_string(id) + " in place (43 rows)"));
        EXPECT_EQ(condition->getConditionId(), id);
        // A missing condition counts as complete, the same way a missing item row counts as
        // obtained.
        EXPECT_TRUE(condition->isComplate());
    }
    progress->complateCondition(static_cast<ConditionType>(2044));
    // Completing an id that has no row must not add one.
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Condition.csv")->getCount(), 43);
}

// The fixture ladder follows a small game: each step lists what makes it obsolete.
struct HintCase {
    std::string label;
    std::function<void()> state;
    std::vector<int> code;
    int expected;
};

// Walks the ladder table from a fresh game to its last step and checks which hint is current each
// time. Two things decide the answer: the first row not yet obsolete, and then, for some rows, a
// switch to another hint depending on which train the station code has called.
TEST_F(ProgressManagerTest, TheHintIsTheFirstStepNotYetDone)
{
    useFixtureTables("hints/ladder");
    // A code equal to none of the named ones. In the cases below it gives the same hints as having
    // no train.
    const std::vector<int> other{1, 2, 1, 4};
    // The builders nest: each runs the one before it and adds its own steps. They are captured by
    // value, so the copies stored in the cases do not refer to one another.
    const auto toGreenTrain = [] {
        spend(1001);
        complete(2005);
        open(3003);
        complete(2041);
    };
    const auto toBlueTrain = [toGreenTrain] {
        toGreenTrain();
        complete(2036);
        obtain(1018);
        complete(2042);
    };
    const auto toSand = [toBlueTrain] {
        toBlueTrain();
        complete(2034);
        complete(2035);
    };
    // Cases differ in state, in code, or in both. Once the green panel is done, the green code
    // gives 3039, while the default and blue codes fall back to 3038. After the blue panel, the
    // blue code gives 3017 and the others 3016. In the sand state either train gives 3042, and no
    // train or an unknown code gives 3041. When nothing is left to do, the answer stays at the
    // last row, 3099.
    const std::vector<HintCase> cases{
        {"a fresh game", [] {}, StationInput::DEFAULT_PASSWORDS, 3001},
        {"an item got (isGet) but not spent (isUse)", [] { obtain(1001); }, StationInput::DEFAULT_PASSWORDS, 3002},
        {"an item spent", [] { spend(1001); }, StationInput::DEFAULT_PASSWORDS, 3003},
        {"a condition complete", [] { spend(1001); complete(2005); }, StationInput::DEFAULT_PASSWORDS, 3004},
        {"a hint open, second pair", [] { spend(1001); complete(2005); open(3003); }, StationInput::DEFAULT_PASSWORDS,
         3038},
        {"a condition, first pair", [] { spend(1001); complete(2005); complete(2006); }, StationInput::DEFAULT_PASSWORDS,
         3038},
        {"green panel, no train", toGreenTrain, StationInput::DEFAULT_PASSWORDS, 3038},
        {"green panel, blue train", toGreenTrain, StationInput::BLUE, 3038},
        {"green panel, green train", toGreenTrain, StationInput::GREEN, 3039},
        {"binoculars, other code", [toGreenTrain] { toGreenTrain(); complete(2036); }, other, 3038},
        {"binoculars, green train", [toGreenTrain] { toGreenTrain(); complete(2036); }, StationInput::GREEN, 3040},
        {"blue code step is never routed", [toGreenTrain] { toGreenTrain(); complete(2036); obtain(1018); },
         StationInput::DEFAULT_PASSWORDS, 3016},
        {"blue panel, no train", toBlueTrain, StationInput::DEFAULT_PASSWORDS, 3016},
        {"blue panel, green train", toBlueTrain, StationInput::GREEN, 3016},
        {"blue panel, blue train", toBlueTrain, StationInput::BLUE, 3017},
        {"open blue train, other code", [toBlueTrain] { toBlueTrain(); complete(2034); }, other, 3016},
        {"open blue train, blue train", [toBlueTrain] { toBlueTrain(); complete(2034); }, StationInput::BLUE, 3070},
        {"sand, green train", toSand, StationInput::GREEN, 3042},
        {"sand, blue train", toSand, StationInput::BLUE, 3042},
        {"sand, no train", toSand, StationInput::DEFAULT_PASSWORDS, 3041},
        {"sand, other code", toSand, other, 3041},
        {"send the train away", [toSand] { toSand(); spend(1018); }, StationInput::GREEN, 3042},
        {"the last step", [toSand] { toSand(); spend(1018); open(3041); }, StationInput::DEFAULT_PASSWORDS, 3099},
        {"everything done", [toSand] { toSand(); spend(1018); open(3041); complete(2006); },
         StationInput::DEFAULT_PASSWORDS, 3099},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the flags set by the previous case. It has to come before the state is built, or
        // it would wipe that too.
        restart();
        c.state();
        // Set after the restart and the state, directly before the lookup, so neither can replace
        // the code under test.
        StationInput::currentPasswords = c.code;
        EXPECT_EQ(currentHintId(), c.expected);
    }
}

TEST_F(ProgressManagerTest, TheRoutedHintReadsItsOwnRow)
{
    useFixtureTables("hints/ladder");
    spend(1001);
    complete(2005);
    complete(2006);
    complete(2041);
    // The state is past the green panel with no green code entered, so the lookup moves from 3039
    // back to 3038. Id and text must both come from the 3038 row; a hint that only had its number
    // changed would still show the text of 3039.
    const Hint* hint = ProgressManager::getInstance()->getHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getHintId(), 3038);
    EXPECT_EQ(hint->getHintText(), "Enter the green code at the station.");
}

TEST_F(ProgressManagerTest, WhenEveryHintIsObsoleteTheLastRowIsReturnedUnrouted)
{
    useFixtureTables("hints/lastRow");
    complete(2041);
    complete(2036);
    StationInput::currentPasswords = StationInput::BLUE;  // would route 3039 to 3038
    // The fallback to the last row skips the train check, so the blue code has no effect here.
    EXPECT_EQ(currentHintId(), 3039);
}

TEST_F(ProgressManagerTest, AHintTableWithoutRowsGivesNoHint)
{
    useFixtureTables("hints/empty");
    ProgressManager* progress = ProgressManager::getInstance();
    EXPECT_EQ(progress->getHint(), nullptr);
    EXPECT_TRUE(eng::Log::contains("ProgressManager::getHint: Hint_English.csv has no hint rows"));

    // With no hint to open, the call must return without touching the table, which is why nothing
    // gets saved.
    progress->provideIncentive();
    EXPECT_FALSE(isSaved("Hint_English.csv"));
}

TEST_F(ProgressManagerTest, AShortKeyListIsLoggedAndItsMissingKeysTestSpending)
{
    useFixtureTables("hints/shortKeys");
    // Hint 3001 names two condition ids but only one key. The id left without a key is tested for
    // isUse, so obtaining the item is not enough and 3001 stays current until the item is spent.
    obtain(1001);
    EXPECT_EQ(currentHintId(), 3001);
    EXPECT_TRUE(eng::Log::contains("ProgressManager::getHint: hint 3001 lists 2 condition ids but 1 keys"));
    spend(1001);
    EXPECT_EQ(currentHintId(), 3002);
}

TEST_F(ProgressManagerTest, ProvideIncentiveOpensTheCurrentHintAndSaves)
{
    useFixtureTables("hints/ladder");
    ProgressManager* progress = ProgressManager::getInstance();
    progress->provideIncentive();
    EXPECT_TRUE(Hint::createWithId("3001")->isOpen());
    // The hint is opened and saved even though no screen exists to show it; only the display step
    // is skipped and logged.
    EXPECT_EQ(savedCell("Hint_English.csv", "3001", "isOpen"), "1");
    EXPECT_TRUE(eng::Log::contains("ProgressManager::provideIncentive: no screen layer to show hint 3001 on"));
    // Being open does not retire the hint itself.
    EXPECT_EQ(currentHintId(), 3001);
}

// A game played to the end and into the bonus hunt: every flag set, every list off its default.
void playEverything()
{
    CsvManager* csv = CsvManager::getInstance();
    for (const auto& [table, keys] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"Hint.csv", {"isOpen"}}, {"Item.csv", {"isGet", "isUse"}}, {"Condition.csv", {"isComplate"}}}) {
        // Hint.csv reaches the same loaded table that the tests read back as Hint_English.csv.
        CsvData* data = csv->getCsvData(table);
        for (const std::string& id : data->getValues("id")) {
            for (const std::string& key : keys)
                data->setValue(id, key, "1");
        }
    }
    // Saved as well as set, so a reset that clears only the loaded tables would leave the old
    // flags on disk for the next restart.
    csv->saveAll();
    for (const game::test::InputList& list : game::test::inputLists())
        list.scramble();
}

TEST_F(ProgressManagerTest, ANewGameClearsEveryFlagAndListButKeepsTheHintCount)
{
    useFixtureTables("hints/ladder");
    DataManager* data = DataManager::getInstance();
    // All three counters start above zero, so a zero afterwards means cleared and the 3 means
    // deliberately kept.
    data->saveTime(3725);
    data->saveTouchCount(140);
    data->saveHintCount(3);
    playEverything();

    eng::Log::clear();
    ProgressManager::getInstance()->resetAllData();

    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getHintCount(), 3);
    for (const game::test::InputList& list : game::test::inputLists())
        EXPECT_TRUE(list.isDefault()) << list.name;

    for (const auto& [table, key] : std::vector<std::pair<std::string, std::string>>{
             {"Hint_English.csv", "isOpen"}, {"Item.csv", "isGet"}, {"Item.csv", "isUse"},
             {"Condition.csv", "isComplate"}}) {
        for (const std::string& value : column(table, key))
            EXPECT_EQ(value, "0") << table << ' ' << key;
    }
    // Reads the tables again from what was saved, which shows that the cleared flags were written
    // and not only changed in memory.
    restart();
    for (const std::string& value : column("Item.csv", "isGet"))
        EXPECT_EQ(value, "0") << "saved Item.csv";
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ConditionType::GAME_CLEAR)->isComplate());
}

TEST_F(ProgressManagerTest, ANewGameLogsTheHintItemAndConditionTablesInThatOrder)
{
    useFixtureTables("hints/ladder");
    ProgressManager* progress = ProgressManager::getInstance();
    eng::Log::clear();
    progress->resetAllData();
    const std::vector<std::string>& log = eng::Log::lines();
    // Gives the index of the first log line equal to the name, or the log's size when there is
    // none.
    const auto at = [&log](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    const auto hints = at("Hint_English.csv");
    const auto items = at("Item.csv");
    const auto conditions = at("Condition.csv");
    // Checking the last index is enough. If the order hints, items, conditions holds and
    // conditions lies inside the log, the other two were found as well.
    ASSERT_LT(conditions, static_cast<long>(log.size()));
    EXPECT_LT(hints, items);
    EXPECT_LT(items, conditions);
    // The table's content follows its name directly: first the header, then the rows, already
    // showing cleared flags.
    EXPECT_EQ(log[static_cast<size_t>(items) + 1], "id,isGet,isUse,name,picture");
    EXPECT_EQ(log[static_cast<size_t>(items) + 2], "1001,0,0,SPEAR,Spear.jpg");
}

TEST_F(ProgressManagerTest, TheBonusHuntHidesTheBonusPiecesAndSecondCopiesOnly)
{
    useFixtureTables("hints/ladder");
    playEverything();
    ProgressManager::getInstance()->resetGingerBread();

    // Some input lists return to their defaults and the rest keep the player's entries;
    // isResetForBonusHunt says which is expected for each.
    for (const game::test::InputList& list : game::test::inputLists())
        EXPECT_EQ(list.isDefault(), game::test::isResetForBonusHunt(list)) << list.name;

    CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
    for (const std::string& id : items->getValues("id")) {
        const int number = std::stoi(id);
        // Both ends of the first range count, so 1023 and 1027 are cleared while 1022 and 1028
        // keep their flags. The second range starts after 1100: 1100 itself would be kept and 1101
        // cleared.
        const bool hidden = (number >= 1023 && number <= 1027) || number > 1100;
        const std::string expected = hidden ? "0" : "1";
        EXPECT_EQ(items->getByID(id).at("isGet"), expected) << id;
        EXPECT_EQ(items->getByID(id).at("isUse"), expected) << id;
    }
    // Conditions and hints must come through untouched, since the player has already finished the
    // main game.
    for (const std::string& value : column("Condition.csv", "isComplate"))
        EXPECT_EQ(value, "1");
    for (const std::string& value : column("Hint_English.csv", "isOpen"))
        EXPECT_EQ(value, "1");
    EXPECT_EQ(savedCell("Item.csv", "1104", "isGet"), "0");
    EXPECT_EQ(savedCell("Item.csv", "1022", "isGet"), "1");
}

TEST_F(ProgressManagerTest, TheBonusHuntClearsConditionsAbove2100)
{
    useFixtureTables("bonusConditions");
    ProgressManager* progress = ProgressManager::getInstance();
    progress->resetGingerBread();
    // Ids up to 2100 keep their flags, so 2001 and 2002 stay complete while 2101 and 2102 go back
    // to 0 in the saved table.
    EXPECT_TRUE(progress->getCondition(ConditionType::GAME_CLEAR)->isComplate());
    EXPECT_EQ(savedCell("Condition.csv", "2101", "isComplate"), "0");
    EXPECT_EQ(savedCell("Condition.csv", "2102", "isComplate"), "0");
    EXPECT_EQ(savedCell("Condition.csv", "2001", "isComplate"), "1");
}

} // namespace
