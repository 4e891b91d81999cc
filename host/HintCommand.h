#pragma once

#include <string>

namespace host {

// The game command "hint": asks for the current hint as the in-game menu's hint button does, so that
// the hint dialog opens over the game screen.
class HintCommand {
public:
    static constexpr char WORD[] = "hint";

    // Why the dialog cannot open (another screen is current), or the empty text.
    static std::string run();
};

} // namespace host
