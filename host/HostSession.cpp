#include "host/HostSession.h"

#include <istream>
#include <ostream>

#include "host/Command.h"
#include "host/HostOptions.h"
#include "host/LineReader.h"
#include "host/TextFormat.h"

namespace host {
namespace {

// The command of a line that was read: one too long to run is invalid, with the reader's reason.
Command commandOf(const LineReader::Line& line)
{
    if (line.status != LineReader::Status::TOO_LONG)
        return Command::parse(line.text);
    Command command;
    command.kind = Command::Kind::INVALID;
    command.text = line.text;
    command.error = line.error;
    return command;
}

} // namespace

HostSession::HostSession(std::ostream& out, std::ostream& err, bool wholeLog)
    : runner_(wholeLog)
    , out_(out)
    , err_(err)
{
}

int HostSession::runScript(std::istream& in, const std::string& sourceName)
{
    out_ << runner_.report();
    LineReader reader(*in.rdbuf());
    for (LineReader::Line line = reader.next(); line.status != LineReader::Status::END; line = reader.next()) {
        if (line.status == LineReader::Status::FAILED)
            return stopScript(sourceName, line.number, line.error);
        const Command command = commandOf(line);
        if (command.kind == Command::Kind::NOTHING)
            continue;
        const std::string echo = TextFormat::cut(command.text);
        out_ << "\n> " << echo << '\n';
        const CommandRunner::Result result = runner_.run(command);
        if (!result.ok)
            return stopScript(sourceName, line.number, echo + ": " + result.error);
        out_ << result.output;
        if (result.quit)
            break;
    }
    out_.flush();
    return HostOptions::EXIT_DONE;
}

int HostSession::runInteractive(std::istream& in)
{
    out_ << runner_.report();
    LineReader reader(*in.rdbuf());
    while (true) {
        out_ << "> " << std::flush;
        const LineReader::Line line = reader.next();
        if (line.status == LineReader::Status::END) {
            out_ << std::endl;  // ends the prompt's line at the end of the input
            return HostOptions::EXIT_DONE;
        }
        if (line.status == LineReader::Status::FAILED) {
            out_ << std::endl;
            err_ << "error: " << line.error << std::endl;
            return HostOptions::EXIT_FAILED;
        }
        const CommandRunner::Result result = runner_.run(commandOf(line));
        if (!result.ok) {
            err_ << "error: " << result.error << std::endl;
            continue;
        }
        out_ << result.output << std::flush;
        if (result.quit)
            return HostOptions::EXIT_DONE;
    }
}

int HostSession::stopScript(const std::string& sourceName, int lineNumber, const std::string& reason)
{
    out_.flush();
    err_ << sourceName << " line " << lineNumber << ": " << reason << '\n';
    return HostOptions::EXIT_FAILED;
}

} // namespace host
