/*
 * Carries out one parsed command at a time on the engine and answers with the text to print. run()
 * marks the log, carryOut() picks the handler, and the autorelease pool is drained last. Touches
 * pass touchRefusal() first, then deliver() queues each one and steps a frame, and claimOutcome()
 * asks the dispatcher who took it. Successful touch, wait, typing and lifecycle commands end in
 * report(), which takes the new records, so a handler calls it once. The lifecycle handlers set
 * inBackground_, which then bars touches and waits.
 */
#include "host/CommandRunner.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "host/ScreenReport.h"
#include "host/ScreenScan.h"
#include "host/StopSignal.h"
#include "host/TextFormat.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

namespace host {
namespace {

CommandRunner::Result failure(const std::string& error)
{
    return {false, false, "", error};
}

// Whether the command moves the game on, as opposed to reading it.
bool runsTheGame(Command::Kind kind)
{
    using Kind = Command::Kind;
    // The kinds left to the default, such as LOOK and LOG, keep the log mark where it is, so "log"
    // after a tap can be asked twice and starts at the same place both times.
    switch (kind) {
    case Kind::TAP_WIDGET:
    case Kind::TAP_POINT:
    case Kind::PRESS:
    case Kind::MOVE:
    case Kind::RELEASE:
    case Kind::WAIT:
    case Kind::BACKGROUND:
    case Kind::FOREGROUND:
    case Kind::TYPE:
    case Kind::RETURN:
        return true;
    default:
        return false;
    }
}

// Each entry begins with its own line break, so the result can directly follow a colon. The note
// is used only when there is nothing to list.
std::string listed(const std::vector<ScreenScan::Widget>& widgets, const std::string& noneNote = "")
{
    if (widgets.empty())
        return " none" + noneNote;
    std::string text;
    for (const ScreenScan::Widget& widget : widgets) {
        text += "\n  " + widget.path + "  " + widget.kind + " at " + TextFormat::point(widget.centre);
        if (!widget.heldBy.empty())
            text += ": " + widget.heldBy;
    }
    return text;
}

eng::EventDispatcher& dispatcher()
{
    return eng::Director::getInstance().getEventDispatcher();
}

} // namespace

CommandRunner::CommandRunner(bool wholeLog)
    : records_(wholeLog)
{
}

CommandRunner::Result CommandRunner::run(const Command& command)
{
    // Measured before the command so that the lines it logs itself count as new: with 40 lines in
    // the log and a tap that adds 3, the mark becomes 40 and "log" starts at the first of the 3. A
    // refused command leaves the mark alone, which keeps the earlier command's lines readable.
    const size_t logSize = eng::Log::lines().size();
    Result result = carryOut(command);
    if (result.ok && runsTheGame(command.kind))
        logStart_ = logSize;
    // As at the end of a frame, also for a command that runs none: reading the game's state and its
    // lifecycle hooks hand records to the pool too.
    eng::AutoreleasePool::getInstance().drain();
    return result;
}

CommandRunner::Result CommandRunner::carryOut(const Command& command)
{
    using Kind = Command::Kind;
    switch (command.kind) {
    case Kind::NOTHING:
        // The default Result is a success without output, so a blank line or a comment prints
        // nothing.
        return {};
    case Kind::INVALID:
        return failure(command.error);
    case Kind::TAP_WIDGET:
        return tapWidget(command.path);
    case Kind::TAP_POINT:
        return tapPoint(command.point);
    case Kind::PRESS:
        return touch(eng::TouchPhase::BEGAN, command.point);
    case Kind::MOVE:
        return touch(eng::TouchPhase::MOVED, command.point);
    case Kind::RELEASE:
        return touch(eng::TouchPhase::ENDED, command.point);
    case Kind::WAIT:
        return wait(command.seconds);
    case Kind::LOOK:
        return screen();
    case Kind::LOG:
        return logSinceLastCommand();
    case Kind::BACKGROUND:
        return background();
    case Kind::FOREGROUND:
        return foreground();
    case Kind::TYPE:
        return typeText(command.typed);
    case Kind::RETURN:
        return pressReturn();
    case Kind::HELP:
        return {true, false, "the commands:\n" + Command::help(), ""};
    case Kind::QUIT:
        // Only raises the flag; ending the session is left to the caller.
        return {true, true, "", ""};
    }
    // Every kind returns from the switch above, which has no default so that a compiler can warn
    // about a kind added later without a case.
    return failure("unknown command");
}

std::string CommandRunner::report()
{
    std::ostringstream out;
    out << ScreenReport::render(ScreenScan::ofShownScene());
    const std::vector<std::string> lines = records_.takeNew();
    if (lines.empty()) {
        out << "since the last command: nothing asked\n";
        return out.str();
    }
    out << "since the last command:\n";
    for (const std::string& line : lines)
        out << "  " << line << '\n';
    return out.str();
}

// Only a widget that a tap at its centre reaches now is tapped by name; one that is covered is named
// with what covers it, and one hidden or out of reach while an animation runs with that animation.
CommandRunner::Result CommandRunner::tapWidget(const std::string& path)
{
    // Asked before the scan, so that a stopped game is given as the reason rather than a name that
    // was not found.
    if (const std::string refusal = stillRefusal(); !refusal.empty())
        return failure(refusal);
    const ScreenScan scan = ScreenScan::ofRunningScene();
    const std::vector<ScreenScan::Widget> found = ScreenScan::findWidgets(scan.getWidgets(), path);
    const std::string named = TextFormat::quoted(path, TextFormat::CUT_BYTES);
    // Covered widgets have not been looked at yet, so one reachable match is tapped even if a
    // covered widget has the same name. tapPoint() still checks the touch itself, for instance
    // that no finger is down.
    if (found.size() == 1)
        return tapPoint(found.front().centre);
    if (found.size() > 1)
        return failure(std::to_string(found.size()) + " widgets that take a tap are named " + named +
                       "; name one by more of its path:" + listed(found));
    std::vector<ScreenScan::Widget> covered = ScreenScan::findWidgets(scan.getCoveredWidgets(), path);
    const eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    // The last resort, tried only when neither the reachable nor the covered widgets match; there
    // may be no running scene to search.
    if (covered.empty() && scene != nullptr)
        covered = ScreenScan::findHeldWidgets(*scene, path);
    if (!covered.empty())
        return failure("no widget named " + named + " takes a tap now:" + listed(covered) +
                       "\nthe widgets that take a tap:" + listed(scan.getWidgets(), scan.getWaitNote()));
    return failure("no visible, touch-enabled widget is named " + named +
                   "; the widgets that take a tap:" + listed(scan.getWidgets(), scan.getWaitNote()));
}

CommandRunner::Result CommandRunner::tapPoint(const eng::Vec2& point)
{
    // One check serves both halves of the tap: it makes sure no finger is down, and the release
    // follows at the same point.
    if (const std::string refusal = touchRefusal(eng::TouchPhase::BEGAN, point); !refusal.empty())
        return failure(refusal);
    // Read before the frame is stepped, because that frame can itself start or end a fade.
    const bool heldBack = dispatcher().isHoldingTouchesBack();
    deliver(eng::TouchPhase::BEGAN, point);
    // Put into words between the two touches, while the dispatcher still tells of the press; the
    // release runs another frame, which may change the claimants or the scene their nodes belong
    // to.
    const std::string outcome = claimOutcome("tap", heldBack, point);
    deliver(eng::TouchPhase::ENDED, point);
    return {true, false, outcome + report(), ""};
}

CommandRunner::Result CommandRunner::touch(eng::TouchPhase phase, const eng::Vec2& point)
{
    if (const std::string refusal = touchRefusal(phase, point); !refusal.empty())
        return failure(refusal);
    const bool heldBack = dispatcher().isHoldingTouchesBack();
    deliver(phase, point);
    // Only a press decides who takes the touch, so a move or a release prints the report alone.
    const std::string outcome = phase == eng::TouchPhase::BEGAN ? claimOutcome("press", heldBack, point) : "";
    return {true, false, outcome + report(), ""};
}

std::string CommandRunner::claimOutcome(const std::string& word, bool heldBack, const eng::Vec2& point)
{
    // Decided before the claimants are read, since a touch that was held back has none of its own
    // to name.
    if (heldBack)
        return word + ": held back by the fade: no touch is delivered while it runs\n";
    const eng::Vector<eng::TouchListener*>& claimants = dispatcher().getClaimants();
    if (claimants.empty())
        return word + ": nothing takes a touch at " + TextFormat::point(point) + "\n";
    // The touch stops at the claimant that swallows it, the last; those before it only listen in.
    const eng::Node& taker = *claimants.back()->getNode();
    if (claimants.back()->isSwallowTouches())
        return word + (ScreenScan::isTouchBlock(taker) ? ": held back by " : ": taken by ") +
               ScreenScan::describe(taker) + "\n";
    std::vector<std::string> names;
    for (const eng::TouchListener* claimant : claimants)
        names.push_back(ScreenScan::describe(*claimant->getNode()));
    // Reached only when even the last claimant does not swallow the touch, so all of them are
    // named.
    return word + ": heard by " + TextFormat::joined(names) + ", which let it pass; nothing else takes it\n";
}

std::string CommandRunner::stillRefusal() const
{
    // Comes before the frame loop check: if both hold, the user is told the reason that the
    // foreground command can lift.
    if (inBackground_)
        return "the app is in the background: nothing runs until foreground";
    if (!eng::Director::getInstance().isAnimating())
        return "the frame loop is stopped, so nothing runs";
    return "";
}

std::string CommandRunner::touchRefusal(eng::TouchPhase phase, const eng::Vec2& point) const
{
    if (const std::string refusal = stillRefusal(); !refusal.empty())
        return refusal;
    if (!ScreenScan::isOnCanvas(point))
        return "the point " + TextFormat::point(point) + " is off the 640 x 1136 canvas";
    // A press needs the finger up, a move or release needs it down. After "press", a "tap" is
    // therefore refused until "release", as a tap begins with a press of its own.
    const bool fingerDown = dispatcher().getCurrentTouch() != nullptr;
    if (phase == eng::TouchPhase::BEGAN && fingerDown)
        return "a finger is already down; release it first";
    if (phase != eng::TouchPhase::BEGAN && !fingerDown)
        return "no finger is down; press first";
    return "";
}

void CommandRunner::deliver(eng::TouchPhase phase, const eng::Vec2& point)
{
    // Queued before the step, so that this very frame delivers it; the other way round it would
    // wait for the next command's frame.
    dispatcher().queueTouch(phase, point);
    eng::Director::getInstance().step(FRAME_SECONDS);
}

CommandRunner::Result CommandRunner::wait(double seconds)
{
    if (const std::string refusal = stillRefusal(); !refusal.empty())
        return failure(refusal);
    // Rounded, not cut off: as a float, 1/60 is slightly too large, so 1 second divides to just
    // under 60 and truncation would give 59 frames. A wait of 0.005 s comes to 0.3 and runs no
    // frame.
    const long long frames = std::llround(seconds / FRAME_SECONDS);
    eng::Director& director = eng::Director::getInstance();
    // A wait cut short by a signal still counts as a success and reports the screen.
    for (long long i = 0; i < frames && StopSignal::received() == 0; ++i)
        director.step(FRAME_SECONDS);
    return screen();
}

CommandRunner::Result CommandRunner::typeText(const std::string& typed)
{
    eng::ui::EditBox* box = ScreenScan::ofRunningScene().getEditingBox();
    if (box == nullptr)
        return failure("no edit box is being edited; tap one first");
    // The text goes straight to the box and no frame is stepped, so the report shows the state
    // right after typing.
    box->typeText(typed);
    return screen();
}

CommandRunner::Result CommandRunner::pressReturn()
{
    eng::ui::EditBox* box = ScreenScan::ofRunningScene().getEditingBox();
    if (box == nullptr)
        return failure("no edit box is being edited; tap one first");
    box->endEditing();
    return screen();
}

CommandRunner::Result CommandRunner::background()
{
    eng::Application* application = eng::Application::getInstance();
    if (application == nullptr)
        return failure("no application is running");
    if (inBackground_)
        return failure("the app is already in the background");
    // Changed before the hook is called, so isInBackground() already gives the new state while the
    // hook runs. As a repeated command is refused above, the two hooks strictly alternate,
    // beginning with this one.
    inBackground_ = true;
    application->applicationDidEnterBackground();
    return screen();
}

CommandRunner::Result CommandRunner::foreground()
{
    eng::Application* application = eng::Application::getInstance();
    if (application == nullptr)
        return failure("no application is running");
    if (!inBackground_)
        return failure("the app is not in the background");
    inBackground_ = false;
    application->applicationWillEnterForeground();
    return screen();
}

CommandRunner::Result CommandRunner::logSinceLastCommand() const
{
    // Reads without moving the mark or taking the records, so the next report is unaffected.
    const std::vector<std::string> lines = RecordReport::logLinesFrom(logStart_);
    if (lines.empty())
        return {true, false, "log: no lines since the last command\n", ""};
    std::string output;
    for (const std::string& line : lines)
        output += "log: " + line + "\n";
    return {true, false, output, ""};
}

CommandRunner::Result CommandRunner::screen()
{
    return {true, false, report(), ""};
}

} // namespace host
