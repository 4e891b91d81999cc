#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace host {

class HostEnvironment;

// What the command line asks of the host, with the defaults filled in from the environment.
struct HostOptions {
    // exit statuses of the host
    // Every command of the script ran, or quit ended it; also the end of an interactive session.
    static constexpr int EXIT_DONE = 0;
    // A command of a script could not be carried out or its line was too long, the input could not be
    // read, the report, the help or the version could not be written, or the game could not start.
    static constexpr int EXIT_FAILED = 1;
    // An unknown option, a missing or empty value, no such script or folder, a save folder in use.
    static constexpr int EXIT_USAGE = 2;

    std::string scriptFile;      // empty: commands come from standard input
    std::string resourceFolder;  // the resource root
    std::string saveFolder;      // the writable folder
    std::string language;        // a code such as "ja"
    bool wholeLog = false;       // every log line in the reports

    // Fills options from argv. Returns the status to exit with at once, after --help or --version
    // (EXIT_DONE, or EXIT_FAILED with the cause on err when out cannot take them: see OutputGuard) or a
    // bad command line (EXIT_USAGE, with the reason on err); nothing when the host should go on.
    [[nodiscard]] static std::optional<int> parse(int argc, const char* const* argv, const HostEnvironment& environment,
                                                  HostOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace host
