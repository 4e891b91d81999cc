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

    // wholeLog: every log line in the reports, not only the count and the lines that say something failed
    explicit CommandRunner(bool wholeLog = false);

    // Carries the command out; whatever it left to the autorelease pool is freed before it returns.
    [[nodiscard]] Result run(const Command& command);
    // The screen as it stands, then what was asked since the last report (which this one becomes).
    std::string report();
    bool isInBackground() const { return inBackground_; }

private:
    Result carryOut(const Command& command);
    Result tapWidget(const std::string& path);
    Result tapPoint(const eng::Vec2& point);
    Result touch(eng::TouchPhase phase, const eng::Vec2& point);
    // One line on what took the touch that began last: the claimant that swallowed it, those that only
    // heard it, or that nothing did, or that a touch block or the fade held it back (heldBack: a fade
    // ran when it was delivered).
    static std::string claimOutcome(const std::string& word, bool heldBack, const eng::Vec2& point);
    // Stops at the next frame boundary once StopSignal has received a signal, with the screen as it stands.
    Result wait(double seconds);
    Result typeText(const std::string& typed);
    Result pressReturn();
    Result background();
    Result foreground();
    Result logSinceLastCommand() const;
    // Why nothing can run now (the app is in the background, the frame loop is stopped), or empty.
    std::string stillRefusal() const;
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
