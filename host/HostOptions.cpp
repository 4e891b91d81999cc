#include "host/HostOptions.h"

#include <memory>
#include <ostream>

#include "host/Command.h"
#include "host/HostEnvironment.h"
#include "host/LineReader.h"

#include <CLI/CLI.hpp>

namespace host {
namespace {

// The check without the word it adds to the value's name in the help ("FILE:FILE").
CLI::Validator silent(CLI::Validator validator)
{
    validator.description("");
    return validator;
}

// The help with the usage line first, then what the host is.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_description(const CLI::App*) const override { return ""; }
    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        return CLI::Formatter::make_usage(app, std::move(name)) + "\n" + app->get_description() + "\n";
    }
};

std::string footer()
{
    return "Commands, one a line ('#' starts a comment; points are in the 640 x 1136 canvas, y up):\n" +
           Command::help() +
           "\nExit status:\n"
           "  0  every command of the script ran, or quit ended it; an interactive session ends with 0 unless\n"
           "     its input cannot be read\n"
           "  1  a command of the script could not be carried out or its line is longer than " +
           std::to_string(LineReader::MAX_LINE_BYTES) + " bytes, the\n"
           "     input cannot be read, the report cannot be written, or the game could not start\n"
           "  2  a usage error: an unknown option, a missing or empty value, no such script or folder\n"
           "SIGINT and SIGTERM stop the host at the next frame or command, with what it printed written out whole;\n"
           "it then ends as killed by the signal (130 or 143 in a shell).\n";
}

// CLI11 takes "--language=" for "--language" and its value from the next argument, so that
// "--language= --log" would give the language "--log": an empty value after "=" is refused first.
void refuseEmptyValues(const CLI::App& app, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--")
            return;
        if (argument.size() < 4 || argument.rfind("--", 0) != 0 || argument.back() != '=')
            continue;
        const CLI::Option* option = app.get_option_no_throw(argument.substr(0, argument.size() - 1));
        if (option != nullptr && option->get_items_expected_max() > 0)
            throw CLI::ArgumentMismatch(argument + ": the value is empty; give one, as " + argument +
                                        option->get_type_name());
    }
}

} // namespace

std::optional<int> HostOptions::parse(int argc, const char* const* argv, const HostEnvironment& environment,
                                      HostOptions& options, std::ostream& out, std::ostream& err)
{
    options.resourceFolder = environment.packagedResourceFolder();
    options.saveFolder = environment.saveFolder();
    options.language = environment.languageCode();

    CLI::App app{"Plays the room-escape game in the terminal on a simulated clock of 60 frames a second and\n"
                 "prints the screen as text after each command.",
                 "kelvanor"};
    app.formatter(std::make_shared<HelpFormatter>());
    app.footer(footer());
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
    app.add_option("--save", options.saveFolder,
                   "The save folder, made when it does not exist; the messenger dialog comes up once per folder")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--language", options.language, "The phone's language: ja, en, ko or any other code")
        ->type_name("CODE")
        ->capture_default_str();
    app.add_flag("--log", options.wholeLog,
                 "Print every log line in the reports; without it they give the count of lines and print those "
                 "that say something failed");
    try {
        refuseEmptyValues(app, argc, argv);
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err) == 0 ? EXIT_DONE : EXIT_USAGE;
    }
    if (options.resourceFolder.empty()) {
        err << "kelvanor: no packaged Resources folder was found; name one with --resources DIR\n";
        return EXIT_USAGE;
    }
    if (options.saveFolder.empty() || options.language.empty()) {
        err << "kelvanor: --save and --language take a value that is not empty\n";
        return EXIT_USAGE;
    }
    return std::nullopt;
}

} // namespace host
