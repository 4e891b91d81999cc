#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "jni/StartHook.h"

#include "Common/CsvData.h"
#include "Manager/ItemManager.h"
#include "Scenes/BonusListLayer.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/CrashStates.h"

namespace {

using eng::test::CrashStates;

// An exchange of the game: the items it spends and the one it gives for them.
struct Exchange {
    const char* label;
    std::vector<int> spent;
    int given;
};

const std::vector<Exchange> EXCHANGES{
    {"the screwdriver's parts joined", {ItemManager::DRIVER_HANDLE, ItemManager::DRIVER_TOP}, ItemManager::DRIVER},
    {"the bonus screwdriver's parts joined",
     {ItemManager::BONUS_DRIVER_TOP, ItemManager::BONUS_DRIVER_HANDLE},
     ItemManager::BONUS_DRIVER},
    {"the spear handed to Poseidon for the cotton candy", {ItemManager::SPEAR}, ItemManager::COTTON_CANDY},
    {"the cotton candy fed to the whale shark for the shovel", {ItemManager::COTTON_CANDY}, ItemManager::SHOVEL},
    {"the shovel dug at the treasure box for the box", {ItemManager::SHOVEL}, ItemManager::BOX},
    {"the bonus shovel dug at the treasure box for its piece", {ItemManager::BONUS_SHOVEL},
     BonusListLayer::TREASURE_BOX},
    {"the box opened into the anchor", {ItemManager::BOX}, ItemManager::ANCHOR_2},
    {"the bucket filled at the water service", {ItemManager::BUCKET}, ItemManager::BUCKET_WITH_WATER},
};

// The files of the game's progress on an English device.
const std::vector<std::string> PROGRESS_FILES{"Condition.csv", "Hint_English.csv", "Item.csv", "UserDefault.json"};

// Whether a flag of the item reads set in the table.
bool isSet(const CsvData& items, int id, const char* key)
{
    return items.getValue(std::to_string(id), key) != "0";
}

// The exchanges whose spent items read spent in the table while what they give reads not got.
std::vector<std::string> brokenExchanges(const CsvData& items)
{
    std::vector<std::string> broken;
    for (const Exchange& exchange : EXCHANGES) {
        for (const int spent : exchange.spent) {
            if (isSet(items, spent, "isUse") && !isSet(items, exchange.given, "isGet")) {
                broken.push_back(exchange.label);
                break;
            }
        }
    }
    return broken;
}

CrashStates::Folder progressOf(const CrashStates::Folder& folder)
{
    CrashStates::Folder progress;
    for (const std::string& name : PROGRESS_FILES) {
        if (const auto file = folder.find(name); file != folder.end())
            progress.insert(*file);
    }
    return progress;
}

// Plays scripts of tests/play through the host's commands on the game's save folder, each step the
// saves take there observed, and then launches on each state a kill or a power cut could have left.
class WholeGameInterruptionTest : public game::test::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        startApplication();
        ASSERT_TRUE(eng::Application::getInstance()->run());
    }

    // The commands of a script, its "quit" left out so that the game goes on in this process.
    void play(const std::string& script)
    {
        std::ifstream lines(std::string(KELVANOR_SOURCE_DIR "/tests/play/") + script);
        ASSERT_TRUE(lines.is_open()) << script;
        std::vector<std::string> commands;
        for (std::string line; std::getline(lines, line);) {
            if (line != "quit")
                commands.push_back(line);
        }
        run(commands);
    }
    void run(const std::vector<std::string>& commands)
    {
        for (const std::string& line : commands) {
            const host::CommandRunner::Result result = runner.run(host::Command::parse(line));
            ASSERT_TRUE(result.ok) << line << ": " << result.error;
        }
    }

    // The game ends, and the state is written into a folder of its own and set up as a launch sets up
    // its save folder, before any table is read; the folder as it is then.
    CrashStates::Folder launchOn(const CrashStates::Folder& state)
    {
        const std::string folder = writablePath() + "launch/";
        CrashStates::write(state, folder);
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setWritablePath(folder);
        files.finishInterruptedCommit();
        files.removeStaleTemporaryFiles();
        return CrashStates::read(folder);
    }
    void endGame()
    {
        eng::Director::getInstance().reset();
        restart();
    }

    host::CommandRunner runner;
};

// The whole game, from a first launch to the end of the bonus hunt, at every step of its saves: every
// exchange reaches the item table in one write, and no state that a kill or a power cut leaves holds an
// item spent in an exchange without the item it was spent for.
TEST_F(WholeGameInterruptionTest, NoStateLeftHoldsAnItemSpentInAnExchangeWithoutWhatItGives)
{
    std::vector<CrashStates::Folder> states;
    std::vector<std::string> itemWrites;
    {
        CrashStates observed(writablePath());
        play("whole_game.txt");
        states = observed.getStates();
        itemWrites = observed.renamesInto("Item.csv");
    }
    endGame();
    for (const Exchange& exchange : EXCHANGES) {
        SCOPED_TRACE(exchange.label);
        bool met = false;
        for (size_t i = 0; i < itemWrites.size() && !met; ++i) {
            const std::string name = "Item" + std::to_string(i) + ".csv";
            writeSaved(name, itemWrites[i]);
            CsvData* items = CsvData::create(name);
            met = isSet(*items, exchange.spent.front(), "isUse");
            if (met) {
                for (const int spent : exchange.spent)
                    EXPECT_TRUE(isSet(*items, spent, "isUse")) << "write " << i << ": item " << spent << " not spent";
                EXPECT_TRUE(isSet(*items, exchange.given, "isGet")) << "write " << i << ": the item given comes later";
            }
            items->release();
        }
        EXPECT_TRUE(met) << "the game never made the exchange";
    }

    std::map<std::string, int> broken;  // each exchange, with the states that break it
    for (const CrashStates::Folder& state : states) {
        launchOn(state);
        CsvData* items = CsvData::create("Item.csv");
        for (const std::string& label : brokenExchanges(*items))
            ++broken[label];
        items->release();
    }
    std::string shown;
    for (const auto& [label, count] : broken)
        shown += "\n  " + label + ": " + std::to_string(count) + " states";
    EXPECT_TRUE(broken.empty()) << "of " << states.size() << " states:" << shown;
    EXPECT_GT(states.size(), itemWrites.size()) << "the power cuts added no state";
}

// A new game (the menu's new game answered Yes) on a game resumed halfway through: every state that a
// kill or a power cut leaves inside it launches on the old game's progress or the new game's, whole.
TEST_F(WholeGameInterruptionTest, ANewGameInterruptedAnywhereLeavesTheOldGameOrTheNewOne)
{
    play("resume_first.txt");
    std::vector<CrashStates::Folder> states;
    CrashStates::Folder before;
    CrashStates::Folder after;
    {
        CrashStates observed(writablePath());
        run({"tap menu", "wait 1", "tap retry", "wait 1.1"});
        before = progressOf(observed.getCurrent());
        observed.clear();
        run({"tap Yes"});
        after = progressOf(observed.getCurrent());
        states = observed.getStates();
    }
    endGame();
    ASSERT_NE(before, after);
    ASSERT_EQ(before.size(), PROGRESS_FILES.size());
    int mixed = 0;
    for (const CrashStates::Folder& state : states) {
        const CrashStates::Folder progress = progressOf(launchOn(state));
        if (progress != before && progress != after)
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << "of " << states.size() << " states";
    EXPECT_GT(states.size(), 4u) << "too few states to hold the commit's steps";
}

} // namespace
