#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace host {

class HostEnvironment;

// What the command line asks of the host, with the defaults filled in from the environment.
struct HostOptions {
    std::string scriptFile;      // empty: commands come from standard input
    std::string resourceFolder;  // the resource root
    std::string saveFolder;      // the writable folder
    std::string language;        // a code such as "ja"

    // Fills options from argv. Returns the status to exit with at once, after --help (0) or a bad
    // command line (non-zero, with the reason on err); nothing when the host should go on.
    [[nodiscard]] static std::optional<int> parse(int argc, const char* const* argv, const HostEnvironment& environment,
                                                  HostOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace host
