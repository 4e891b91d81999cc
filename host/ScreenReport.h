#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace host {

class ScreenScan;

// Writes what the screen shows a player as text, one item a line: the screen layer, the clock, the fade
// cover while a transition runs, the frame loop when it is stopped, the game's layers (views, dialogs,
// overlays), the widgets that take a tap (or why none does for now), the texts, pictures, movies and
// effects that nothing drawn over them covers, the game's own section and the music channel.
class ScreenReport {
public:
    // Writes lines that only the game can tell (its item bar, for one). The host's library knows no
    // game, so the program that links one sets it; without one nothing is written.
    using GameSection = std::function<void(std::ostream&)>;

    static std::string render(const ScreenScan& scan);
    static void setGameSection(GameSection section);
};

} // namespace host
