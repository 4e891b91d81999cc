#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace host {

// Runs a piece of the host's work whose output goes to a stream over a FileDescriptorOutput, so that a
// write there that fails (a full disk, a closed output, a closed pipe) ends the work with one line that
// names what could not be written and why, and with the status of a failure, never passing for done.
class OutputGuard {
public:
    // Sets badbit among out's exceptions, runs work and flushes out. Returns what work returned or, once
    // a write to out failed, HostOptions::EXIT_FAILED after "kelvanor: cannot write the <what>: <cause>"
    // on err. Any other failure passes on.
    [[nodiscard]] static int run(std::ostream& out, std::ostream& err, const std::string& what,
                                 const std::function<int()>& work);
};

} // namespace host
