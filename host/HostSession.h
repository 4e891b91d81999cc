#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "host/CommandRunner.h"
#include "host/UnsavedFiles.h"

namespace host {

// Reads the host's commands line by line (through LineReader, so a line holds at most
// LineReader::MAX_LINE_BYTES bytes) and runs them on the started game. Both modes print the screen
// first. A script echoes each command with what it printed and stops at the first one that cannot be
// carried out; an interactive session prompts, and goes on after an error. Both stop at the next
// command once StopSignal has received a signal, and write out what they print as they go, so that
// the output always ends with a whole report. At their end, each saved file whose last save failed
// is named on err, with since which command and the cause.
class HostSession {
public:
    // wholeLog: every log line in the reports (see CommandRunner). A write to out that fails ends the
    // session (see OutputGuard).
    HostSession(std::ostream& out, std::ostream& err, bool wholeLog = false);

    // Both read in's stream buffer; a read that fails there (see LineReader) ends either with
    // HostOptions::EXIT_FAILED and its cause on err, as does a write to out that fails.
    // Returns the exit status: EXIT_DONE when the script ran to its end or to quit, EXIT_FAILED at the
    // first line that could not be carried out or was too long, after a message to err naming source,
    // line number and command.
    [[nodiscard]] int runScript(std::istream& in, const std::string& sourceName);
    // Until quit or the end of the input (EXIT_DONE); an error is printed and the session goes on.
    [[nodiscard]] int runInteractive(std::istream& in);

private:
    // Runs a session to its end, then names the files left unsaved.
    int play(const std::function<int()>& session);
    int playScript(std::istream& in, const std::string& sourceName);
    int playInteractive(std::istream& in);
    // Writes text out at once.
    void print(const std::string& text);
    // The message to err; returns EXIT_FAILED.
    int stopScript(const std::string& sourceName, int lineNumber, const std::string& reason);

    CommandRunner runner_;
    UnsavedFiles unsaved_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace host
