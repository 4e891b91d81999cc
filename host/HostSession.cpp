/*
 * Runs a session as a loop that reads a line, makes a Command of it, runs it on the one
 * CommandRunner and prints the result. Both public methods pass their loop to play, which has
 * OutputGuard end it when a write fails and then names the unsaved files. After each command that
 * is run, unsaved_ is brought up to date with that command's name, which is how a failed save is
 * traced to the line where it began.
 */
#include "host/HostSession.h"

#include <istream>
#include <ostream>

#include "host/Command.h"
#include "host/HostOptions.h"
#include "host/LineReader.h"
#include "host/OutputGuard.h"
#include "host/StopSignal.h"
#include "host/TextFormat.h"

namespace host {
namespace {

// The command of a line that was read: one too long to run is invalid, with the reader's reason.
Command commandOf(const LineReader::Line& line)
{
    // END and FAILED never come this far, as both loops deal with them first; only whole and
    // overlong lines do.
    if (line.status != LineReader::Status::TOO_LONG)
        return Command::parse(line.text);
    Command command;
    command.kind = Command::Kind::INVALID;
    command.text = line.text;
    command.error = line.error;
    return command;
}

// "play.txt line 4 (tap close)", or without a source "line 4 (tap close)": a command, as the end of a
// session names it.
std::string commandAt(const std::string& sourceName, int lineNumber, const std::string& echo)
{
    return (sourceName.empty() ? "" : sourceName + " ") + "line " + std::to_string(lineNumber) + " (" + echo + ")";
}

constexpr char GAME_START[] = "the game started";

} // namespace

HostSession::HostSession(std::ostream& out, std::ostream& err, bool wholeLog)
    : runner_(wholeLog)
    , out_(out)
    , err_(err)
{
}

int HostSession::runScript(std::istream& in, const std::string& sourceName)
{
    return play([&] { return playScript(in, sourceName); });
}

int HostSession::runInteractive(std::istream& in)
{
    return play([&] { return playInteractive(in); });
}

int HostSession::play(const std::function<int()>& session)
{
    // The unsaved files are named after the guard has returned, so they are told even when out has
    // failed. They go to err and leave the status as it is.
    const int status = OutputGuard::run(out_, err_, "report", session);
    for (const std::string& line : unsaved_.lines())
        err_ << "kelvanor: " << line << '\n';
    err_.flush();
    return status;
}

int HostSession::playScript(std::istream& in, const std::string& sourceName)
{
    print(runner_.report());
    unsaved_.update(GAME_START);
    // The buffer is read directly because the istream's own functions would catch a thrown
    // system_error and merely set badbit, and the cause would be lost to LineReader.
    LineReader reader(*in.rdbuf());
    while (StopSignal::received() == 0) {
        const LineReader::Line line = reader.next();
        if (line.status == LineReader::Status::END)
            break;
        if (line.status == LineReader::Status::FAILED)
            return stopScript(sourceName, line.number, line.error);
        const Command command = commandOf(line);
        // Such a line is neither echoed nor run, but the reader has counted it, so later line
        // numbers still match the file.
        if (command.kind == Command::Kind::NOTHING)
            continue;
        const std::string echo = TextFormat::cut(command.text);
        print("\n> " + echo + "\n");
        const CommandRunner::Result result = runner_.run(command);
        // Comes before the result is checked, because a command that fails may have tried to save
        // as well.
        unsaved_.update(commandAt(sourceName, line.number, echo));
        if (!result.ok)
            return stopScript(sourceName, line.number, echo + ": " + result.error);
        // Printed before quit is looked at, so the last command's output is not dropped.
        print(result.output);
        if (result.quit)
            break;
    }
    return HostOptions::EXIT_DONE;
}

int HostSession::playInteractive(std::istream& in)
{
    print(runner_.report());
    unsaved_.update(GAME_START);
    LineReader reader(*in.rdbuf());
    while (StopSignal::received() == 0) {
        print("> ");
        const LineReader::Line line = reader.next();
        if (line.status == LineReader::Status::END) {
            print("\n");  // ends the prompt's line at the end of the input
            return HostOptions::EXIT_DONE;
        }
        if (line.status == LineReader::Status::FAILED) {
            print("\n");
            // endl flushes, so the message is out before the session ends.
            err_ << "error: " << line.error << std::endl;
            return HostOptions::EXIT_FAILED;
        }
        const Command command = commandOf(line);
        const CommandRunner::Result result = runner_.run(command);
        // There is no source name here, so the text begins with "line".
        unsaved_.update(commandAt("", line.number, TextFormat::cut(command.text)));
        if (!result.ok) {
            err_ << "error: " << result.error << std::endl;
            continue;
        }
        print(result.output);
        if (result.quit)
            return HostOptions::EXIT_DONE;
    }
    // Reached only when a signal has ended the loop; the other ways out return from inside it.
    return HostOptions::EXIT_DONE;
}

void HostSession::print(const std::string& text)
{
    // The flush hands each report over before the next command is read, and it makes a failed
    // write show at this point rather than some commands later.
    out_ << text << std::flush;
}

int HostSession::stopScript(const std::string& sourceName, int lineNumber, const std::string& reason)
{
    err_ << sourceName << " line " << lineNumber << ": " << reason << '\n';
    return HostOptions::EXIT_FAILED;
}

} // namespace host
