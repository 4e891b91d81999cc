#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "tests/game/support/ItemBarTest.h"

namespace game::test {

// Fixture of the overlays and the item widgets: the title screen runs, or with overGameScreen the game
// screen with its bars; a window-wide tap probe lies under everything the test adds (under the game
// screen's own layout too, so that its bar and buttons still take their taps), and the records of
// sounds and log lines are read by name.
class OverlayTest : public ItemBarTest {
protected:
    void SetUp() override;

    // Whether a tap near the bottom edge, outside every item widget and below the game screen's
    // buttons, reaches the probe now.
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
    // Set by a fixture's constructor: the overlays run over the game screen, past its start call-back.
    bool overGameScreen = false;
    std::shared_ptr<int> probeTaps;
};

} // namespace game::test
