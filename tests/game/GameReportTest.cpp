#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/GameReport.h"

#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Models/Item.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Application.h"
#include "tests/game/support/GameScreenTest.h"

namespace {

using GameReportTest = game::test::GameScreenTest;

// The progress lines of the game's section of the screen report.
std::string progressLines()
{
    std::ostringstream out;
    host::GameReport::write(out);
    const std::string report = out.str();
    const size_t start = report.find("conditions complete:");
    return start == std::string::npos ? report : report.substr(start);
}

struct ReportStep {
    std::string label;
    std::function<void()> change;
    std::string expected;
};

// The report keeps its progress lines only while nothing they or the hint are read from has changed:
// each change of a table, of the station's code, of the language or of the tables themselves (a
// restart) shows in the next report.
TEST_F(GameReportTest, TheProgressLinesFollowEveryChangeTheyAreReadFrom)
{
    useFixtureTables("hints/ladder");
    ASSERT_NE(runGame(), nullptr);
    const auto condition = [](const char* id) { return Condition::createWithId(id); };
    const auto item = [](const char* id) { return Item::createWithId(id); };
    const std::vector<ReportStep> steps{
        {"the game screen", [] {}, "conditions complete: 2001\nitems got: none\nhint: 3001\n"},
        {"nothing changed", [] {}, "conditions complete: 2001\nitems got: none\nhint: 3001\n"},
        {"an item got, in memory only", [&] { item("1001")->obtainItem(); },
         "conditions complete: 2001\nitems got: 1001\nhint: 3002\n"},
        {"the item spent", [&] { item("1001")->use(); },
         "conditions complete: 2001\nitems got: 1001 (used)\nhint: 3003\n"},
        {"a condition complete", [&] { condition("2005")->complate(); },
         "conditions complete: 2001 2005\nitems got: 1001 (used)\nhint: 3004\n"},
        {"a hint open", [] { Hint::createWithId("3003")->releaseHint(); },
         "conditions complete: 2001 2005\nitems got: 1001 (used)\nhint: 3038\n"},
        {"the green code called for", [&] { condition("2041")->complate(); },
         "conditions complete: 2001 2005 2041\nitems got: 1001 (used)\nhint: 3038\n"},
        {"the station's code alone", [] { StationInput::currentPasswords = StationInput::GREEN; },
         "conditions complete: 2001 2005 2041\nitems got: 1001 (used)\nhint: 3039\n"},
        {"the code changed back", [] { StationInput::currentPasswords = StationInput::DEFAULT_PASSWORDS; },
         "conditions complete: 2001 2005 2041\nitems got: 1001 (used)\nhint: 3038\n"},
        {"the language, whose hint table is the packaged one", [] {
             eng::Application::setCurrentLanguage(eng::LanguageType::JAPANESE);
         },
         "conditions complete: 2001 2005 2041\nitems got: 1001 (used)\nhint: 3001\n"},
        {"the tables read anew from the last save", [this] {
             eng::Application::setCurrentLanguage(eng::LanguageType::ENGLISH);
             eng::Director::getInstance().reset();
             restart();
             runGame();
         },
         "conditions complete: 2001\nitems got: none\nhint: 3001\n"},
    };
    for (const ReportStep& step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        EXPECT_EQ(progressLines(), step.expected);
    }
}

// Saved tables that end with a newline, as a text editor leaves them, hold one more row with an empty
// id, which the progress lines never show, before a new game clears it as any row or after.
TEST_F(GameReportTest, TheProgressLinesLeaveOutTheEmptyLastRowOfATableEndingWithANewline)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    for (const char* table : {"Condition.csv", "Item.csv"})
        std::ofstream(writablePath() + table, std::ios::binary) << files.getStringFromFile(table) << "\n";
    ASSERT_NE(runGame(), nullptr);
    EXPECT_EQ(progressLines(), "conditions complete: 2001\nitems got: none\nhint: 3001\n");
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(progressLines(), "conditions complete: none\nitems got: none\nhint: 3001\n");
}

} // namespace
