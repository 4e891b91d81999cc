#pragma once

#include <iosfwd>
#include <string>

#include "host/CommandRunner.h"

namespace host {

// Reads the host's commands line by line and runs them on the started game. Both modes print the
// screen first. A script echoes each command with what it printed and stops at the first one that
// cannot be carried out; an interactive session prompts, and goes on after an error.
class HostSession {
public:
    // wholeLog: every log line in the reports (see CommandRunner)
    HostSession(std::ostream& out, std::ostream& err, bool wholeLog = false);

    // Returns the exit status: HostOptions::EXIT_DONE when the script ran to its end or to quit,
    // EXIT_FAILED at the first command that failed, after a message to err naming source, line number
    // and command.
    [[nodiscard]] int runScript(std::istream& in, const std::string& sourceName);
    // Until quit or the end of the input; an error is printed and the session goes on.
    void runInteractive(std::istream& in);

private:
    CommandRunner runner_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace host
