#pragma once

#include <iosfwd>

namespace host {

// The game's section of the host's screen report, while the game scene is the current screen: the
// item bar's slots and selection, the bar's open close-up, once shown the bonus counter, and the saved
// progress (the conditions complete, the items got and used) with the hint the menu would give now.
// The host's main hands write to ScreenReport::setGameSection.
class GameReport {
public:
    static void write(std::ostream& out);
};

} // namespace host
