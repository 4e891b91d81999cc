#include "host/HostOptions.h"

#include <ostream>

#include "host/HostEnvironment.h"

#include <CLI/CLI.hpp>

namespace host {
namespace {

// The check without the word it adds to the value's name in the help ("FILE:FILE").
CLI::Validator silent(CLI::Validator validator)
{
    validator.description("");
    return validator;
}

} // namespace

std::optional<int> HostOptions::parse(int argc, const char* const* argv, const HostEnvironment& environment,
                                      HostOptions& options, std::ostream& out, std::ostream& err)
{
    options.resourceFolder = HostEnvironment::packagedResourceFolder();
    options.saveFolder = environment.saveFolder();
    options.language = environment.languageCode();

    CLI::App app{"kelvanor: plays the room-escape game in the terminal on a simulated 60-frame clock.\n"
                 "Commands, one a line ('#' starts a comment): tap NAME | tap A/B/C | tap X Y | press X Y |\n"
                 "move X Y | release X Y | wait S | look | log | background | foreground | type TEXT | return | quit",
                 "kelvanor"};
    app.add_option("--script", options.scriptFile,
                   "Run the commands of FILE, echoing each with the screen after it; stop with status 1 at the "
                   "first that fails. Without it, commands come from standard input (a script when it is not a "
                   "terminal).")
        ->type_name("FILE")
        ->check(silent(CLI::ExistingFile));
    app.add_option("--resources", options.resourceFolder, "The resource folder")
        ->type_name("DIR")
        ->check(silent(CLI::ExistingDirectory))
        ->capture_default_str();
    app.add_option("--save", options.saveFolder, "The save folder; made when it does not exist")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--language", options.language, "The phone's language: ja, en, ko or any other code")
        ->type_name("CODE")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err);
    }
    if (options.resourceFolder.empty()) {
        err << "kelvanor: no packaged Resources folder was found; name one with --resources DIR\n";
        return 1;
    }
    if (options.saveFolder.empty() || options.language.empty()) {
        err << "kelvanor: --save and --language take a value that is not empty\n";
        return 1;
    }
    return std::nullopt;
}

} // namespace host
