/*
 * Puts the managers and the resource search path into a known state around a test, and reads or
 * writes saved files by their name under writablePath. SetUp and TearDown both restart the game's
 * memory, so no manager passes from one test to the next. The search path is rebuilt from the
 * packaged folders whenever it changes, so a second fixture folder replaces the first instead of
 * piling up on it.
 */
#include "tests/game/support/GameTest.h"

#include <fstream>
#include <map>

#include "Common/CsvData.h"
#include "Constants/Constants.h"
#include "host/GameRestart.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"

namespace game::test {
namespace {

std::vector<std::string> gameSearchPaths()
{
    return {Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()};
}

} // namespace

void GameTest::SetUp()
{
    EngineTest::SetUp();
    restart();
    usePackagedTables();
}

void GameTest::TearDown()
{
    // Screens save through the managers as they go, so they go first.
    eng::Director::getInstance().reset();
    restart();
    EngineTest::TearDown();
}

void GameTest::useFixtureTables(const std::string& folder)
{
    std::vector<std::string> paths = gameSearchPaths();
    // The folder goes in front of the packaged ones, so a table it lacks is still found in those.
    // It is joined to the fixtures path as it stands, with no separator added.
    paths.insert(paths.begin(), std::string(KELVANOR_GAME_FIXTURES) + folder);
    eng::FileUtils::getInstance().setSearchPaths(paths);
}

void GameTest::usePackagedTables()
{
    eng::FileUtils::getInstance().setSearchPaths(gameSearchPaths());
}

void GameTest::restart()
{
    host::GameRestart::restart();
}

std::string GameTest::savedText(const std::string& name) const
{
    return eng::FileUtils::getInstance().getStringFromFile(writablePath() + name);
}

bool GameTest::isSaved(const std::string& name) const
{
    return eng::FileUtils::getInstance().isFileExist(writablePath() + name);
}

void GameTest::writeSaved(const std::string& name, const std::string& contents) const
{
    // The stream is a temporary, so the file is flushed and closed before the method returns and
    // can be read at once. Old contents are replaced, and binary mode keeps line ends as given.
    std::ofstream(writablePath() + name, std::ios::binary) << contents;
}

std::string GameTest::savedCell(const std::string& table, const std::string& id, const std::string& key) const
{
    CsvData* saved = CsvData::create(table);
    // The row is a map of its own, so its cells can still be read after the table is released.
    const std::map<std::string, std::string> row = saved->getByID(id);
    saved->release();
    const auto cell = row.find(key);
    // The marker tells a column that is not there from a cell that is empty.
    return cell == row.end() ? "<missing>" : cell->second;
}

} // namespace game::test
