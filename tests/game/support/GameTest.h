#pragma once

#include <string>

#include "tests/support/EngineTest.h"

namespace game::test {

// Base fixture of the game suites: the engine fixture, the game's resource folders as the search path
// (the packaged tables of Resources/), no manager made yet and every code panel's entry at its default.
class GameTest : public eng::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Searches tests/game/fixtures/<folder> before the packaged folders, so its tables stand in for the
    // packaged ones.
    static void useFixtureTables(const std::string& folder);
    // Back to the packaged folders alone.
    static void usePackagedTables();
    // What a restart of the app keeps: the saved tables and the key-value store, nothing in memory. A
    // test that restarts while a scene runs resets the director first.
    static void restart();

    std::string savedText(const std::string& name) const;
    bool isSaved(const std::string& name) const;
    void writeSaved(const std::string& name, const std::string& contents) const;
    // The cell of a row in the saved copy of a table, read as a fresh process would read it.
    std::string savedCell(const std::string& table, const std::string& id, const std::string& key) const;
};

} // namespace game::test
