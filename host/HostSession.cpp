#include "host/HostSession.h"

#include <istream>
#include <ostream>

#include "host/Command.h"
#include "host/HostOptions.h"

namespace host {

HostSession::HostSession(std::ostream& out, std::ostream& err, bool wholeLog)
    : runner_(wholeLog)
    , out_(out)
    , err_(err)
{
}

int HostSession::runScript(std::istream& in, const std::string& sourceName)
{
    out_ << runner_.report();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const Command command = Command::parse(line);
        if (command.kind == Command::Kind::NOTHING)
            continue;
        out_ << "\n> " << command.text << '\n';
        const CommandRunner::Result result = runner_.run(command);
        if (!result.ok) {
            out_.flush();
            err_ << sourceName << " line " << number << ": " << command.text << ": " << result.error << '\n';
            return HostOptions::EXIT_FAILED;
        }
        out_ << result.output;
        if (result.quit)
            break;
    }
    out_.flush();
    return HostOptions::EXIT_DONE;
}

void HostSession::runInteractive(std::istream& in)
{
    out_ << runner_.report();
    std::string line;
    while (true) {
        out_ << "> " << std::flush;
        if (!std::getline(in, line)) {
            out_ << std::endl;  // ends the prompt's line at the end of the input
            return;
        }
        const CommandRunner::Result result = runner_.run(Command::parse(line));
        if (!result.ok) {
            err_ << "error: " << result.error << std::endl;
            continue;
        }
        out_ << result.output << std::flush;
        if (result.quit)
            return;
    }
}

} // namespace host
