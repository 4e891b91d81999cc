#pragma once

#include <string>

namespace host {

class ScreenScan;

// Writes what the running screen would show a player as text, one item a line: the screen layer,
// the clock, the fade cover while a transition runs, the frame loop when it is stopped, the game's
// layers (views, dialogs, overlays), the widgets that take a tap, the texts and the music channel.
class ScreenReport {
public:
    static std::string render(const ScreenScan& scan);
};

} // namespace host
