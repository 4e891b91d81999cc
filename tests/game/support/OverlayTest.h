#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "tests/game/support/ScreenTest.h"

namespace game::test {

// Fixture of the overlays and the item widgets, which are built here without the game scene: the
// title screen runs, a window-wide tap probe lies under everything the test adds, and the records of
// sounds and log lines are read by name.
class OverlayTest : public ScreenTest {
protected:
    void SetUp() override;

    // Whether a tap near the bottom edge, outside every item widget, reaches the probe now.
    bool tapGetsThrough();

    // The file names of the effects played so far, oldest first.
    static std::vector<std::string> effects();
    // The effects volume at the last effect; -1 without one.
    static float lastEffectVolume();
    // The log lines that contain text, oldest first.
    static std::vector<std::string> logLinesWith(const std::string& text);
    // Where the first log line containing text stands; the log's size when none does.
    static size_t logIndexOf(const std::string& text);

    // A drag with the finger: down at from, through every point of path, up at the last one.
    static void drag(const eng::Vec2& from, const std::vector<eng::Vec2>& path);

    // A folder of tests/game/fixtures whose tables stand in for the packaged ones from the start; empty
    // for none. Set by a fixture's constructor: the tables are read as the screen starts.
    std::string fixtureTables;
    std::shared_ptr<int> probeTaps;
};

} // namespace game::test
