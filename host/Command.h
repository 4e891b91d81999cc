#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace host {

// One line of the host's command language, parsed; the runner carries it out. A blank line or a
// comment parses to NOTHING, a line that is not a command to INVALID with the reason.
struct Command {
    enum class Kind {
        NOTHING,
        INVALID,
        TAP_WIDGET,  // tap NAME, tap A/B/C
        TAP_POINT,   // tap X Y
        PRESS,       // press X Y
        MOVE,        // move X Y
        RELEASE,     // release X Y
        WAIT,        // wait S
        LOOK,
        LOG,
        BACKGROUND,
        FOREGROUND,
        TYPE,        // type TEXT
        RETURN,      // the keyboard's return key
        HELP,
        QUIT,
    };

    // The longest wait one command may ask for, so that a slip such as "wait 60000" cannot hang a run.
    static constexpr double MAX_WAIT_SECONDS = 3600.0;

    // A '#' at the start of a word begins a comment that runs to the end of the line.
    static Command parse(const std::string& line);
    // Every command with what it does, one a line, each line indented by two spaces.
    static std::string help();

    Kind kind = Kind::NOTHING;
    std::string text;      // the line without its comment, trimmed: what the host echoes
    std::string path;      // TAP_WIDGET: one name, or names joined by '/'
    eng::Vec2 point;       // TAP_POINT, PRESS, MOVE, RELEASE: canvas points, y up
    double seconds = 0.0;  // WAIT
    std::string typed;     // TYPE: the rest of the line, inner spaces kept
    std::string error;     // INVALID
};

} // namespace host
