#pragma once

#include <cstddef>
#include <string>

#include "host/Command.h"
#include "host/RecordReport.h"

#include "engine/base/Vec2.h"
#include "engine/input/EventDispatcher.h"

namespace host {

// Carries out the host's commands on the engine as a phone would: touches go through the event
// dispatcher and each takes one frame, time moves in frames of 1/60 s, and the lifecycle goes through
// the running application's hooks. Time moves only through its commands. One per session.
class CommandRunner {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    struct Result {
        bool ok = true;
        bool quit = false;
        std::string output;  // what the command prints
        std::string error;   // why it could not be carried out; then nothing was done
    };

    [[nodiscard]] Result run(const Command& command);
    // The screen as it stands, then what was asked since the last report (which this one becomes).
    std::string report();
    bool isInBackground() const { return inBackground_; }

private:
    Result carryOut(const Command& command);
    Result tapWidget(const std::string& path);
    Result tapPoint(const eng::Vec2& point);
    Result touch(eng::TouchPhase phase, const eng::Vec2& point);
    Result wait(double seconds);
    Result typeText(const std::string& typed);
    Result pressReturn();
    Result background();
    Result foreground();
    Result logSinceLastCommand() const;
    // Why a touch cannot be made now, or empty.
    std::string touchRefusal(eng::TouchPhase phase, const eng::Vec2& point) const;
    // Queues the touch and runs the frame that delivers it.
    static void deliver(eng::TouchPhase phase, const eng::Vec2& point);
    Result screen();

    RecordReport records_;
    size_t logStart_ = 0;  // where in the log the last command that ran the game began
    bool inBackground_ = false;
};

} // namespace host
