/*
 * Turns the command line into HostOptions in stages: the environment's defaults are filled in,
 * CLI11 overwrites the ones the user names, and values still empty are refused at the end. The
 * options are bound to the fields of the caller's struct, so parsing writes straight into it. A
 * scan of argv for missing values runs before CLI11's own parse and throws the same kind of
 * exception, so that one handler sorts help, version and usage errors.
 */
#include "host/HostOptions.h"

#include <memory>
#include <ostream>

#include "host/Command.h"
#include "host/HostEnvironment.h"
#include "host/LineReader.h"
#include "host/OutputGuard.h"

#include <CLI/CLI.hpp>

namespace host {
namespace {

// The check without the word it adds to the value's name in the help ("FILE:FILE").
CLI::Validator silent(CLI::Validator validator)
{
    // The validator came in by value, so CLI11's shared ExistingFile and ExistingDirectory keep
    // their descriptions.
    validator.description("");
    return validator;
}

// The help with the usage line first, then what the host is.
class HelpFormatter : public CLI::Formatter {
public:
    // The default help prints the description ahead of the usage line; it is emptied here and
    // make_usage adds it after that line instead.
    std::string make_description(const CLI::App*) const override { return ""; }
    std::string make_usage(const CLI::App* app, std::string name) const override
    {
        return CLI::Formatter::make_usage(app, std::move(name)) + "\n" + app->get_description() + "\n";
    }
};

std::string footer()
{
    // The command list and the line limit are taken from Command and LineReader, so the help
    // follows a change there.
    return "Commands, one a line ('#' starts a comment; points are in the 640 x 1136 canvas, y up):\n" +
           Command::help() +
           "\nExit status:\n"
           "  0  every command of the script ran, or quit ended it; an interactive session ends with 0 unless\n"
           "     its input cannot be read; --help and --version end with 0\n"
           "  1  a command of the script could not be carried out or its line is longer than " +
           std::to_string(LineReader::MAX_LINE_BYTES) + " bytes, the\n"
           "     input cannot be read, the report, the help or the version cannot be written (a full disk, a\n"
           "     closed output, a pipe that no one reads: one line says so), or the game could not start\n"
           "  2  a usage error: an unknown option, a missing or empty value (an option is never taken for a\n"
           "     value), no such script or folder; or a save folder that another host plays\n"
           "SIGINT and SIGTERM stop the host at the next frame or command, with what it printed written out whole;\n"
           "it then ends as killed by the signal (130 or 143 in a shell).\n";
}

// The option that argument names when it takes a value, else null.
const CLI::Option* valueOption(const CLI::App& app, const std::string& argument)
{
    // A bare "--" has two characters and names no option, so at least three are needed; rfind from
    // position 0 tests only the beginning.
    if (argument.size() < 3 || argument.rfind("--", 0) != 0)
        return nullptr;
    // An unknown name gives null here and is left for CLI11 to report. A flag such as --log
    // expects no items, so it gives null too.
    const CLI::Option* option = app.get_option_no_throw(argument);
    return option != nullptr && option->get_items_expected_max() > 0 ? option : nullptr;
}

bool isOption(const std::string& argument)
{
    // A lone "-" does not count as an option and so may stand as a value.
    return argument.size() > 1 && argument.front() == '-';
}

// CLI11 takes the argument after an option that takes a value for that value, whatever it is, and it
// takes "--language=" for "--language": "--save --log" would make a save folder named "--log", and
// "--language= --log" would give the language "--log". A value that is empty after "=", or that is
// itself an option, is refused first.
void refuseMissingValues(const CLI::App& app, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // After "--" the arguments are no longer read as options, so there is nothing left to
        // check.
        if (argument == "--")
            return;
        // Only a trailing "=" is cut off. "--save=dir" is looked up whole, matches no option name
        // and is passed over, which is right because its value is in the same argument.
        const bool emptyValue = !argument.empty() && argument.back() == '=';
        const CLI::Option* option = valueOption(app, emptyValue ? argument.substr(0, argument.size() - 1) : argument);
        if (option == nullptr)
            continue;
        if (emptyValue)
            throw CLI::ArgumentMismatch(argument + ": the value is empty; give one, as " + argument +
                                        option->get_type_name());
        // An option at the very end of argv has no next argument to look at; CLI11 itself reports
        // that its value is missing.
        if (i + 1 < argc && isOption(argv[i + 1]))
            throw CLI::ArgumentMismatch(argument + ": the value is missing before the option " + argv[i + 1] +
                                        "; give one, as " + argument + " " + option->get_type_name());
        // "--save dir --log" has its first option at 1, steps over "dir" at 2 and goes on with
        // "--log" at 3.
        ++i;  // its value
    }
}

// What --help and --version print, to out; EXIT_FAILED, after the cause on err, when it cannot be written.
int printAsked(const CLI::App& app, const CLI::ParseError& call, std::ostream& out, std::ostream& err)
{
    // CLI11 reports a request for help or version as an exception too, and its name tells the two
    // apart.
    const std::string what = call.get_name() == "CallForVersion" ? "version" : "help";
    // app.exit writes the text to out and returns the exception's own code, which is 0 for these
    // requests, so a written help or version ends as EXIT_DONE.
    return OutputGuard::run(out, err, what, [&] { return app.exit(call, out, err); });
}

} // namespace

std::optional<int> HostOptions::parse(int argc, const char* const* argv, const HostEnvironment& environment,
                                      HostOptions& options, std::ostream& out, std::ostream& err)
{
    // The defaults must be in place before the options are added, because capture_default_str
    // reads the bound fields at once to show them in the help.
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
    // No check for an existing folder here, unlike --resources, since a new save folder is a valid
    // choice.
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
    app.set_version_flag("--version", "kelvanor " KELVANOR_VERSION, "Print the host's name and version and exit");
    try {
        // Inside the try, so that a refusal here is printed in the same way as an error of CLI11.
        refuseMissingValues(app, argc, argv);
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0)
            return printAsked(app, error, out, err);
        // The code that CLI11 returns is dropped: whatever the mistake, the host ends with
        // EXIT_USAGE.
        app.exit(error, out, err);
        return EXIT_USAGE;
    }
    // CLI11 checks only values given on the command line, so an empty default, from a program with
    // no resource folder near it, gets as far as this.
    if (options.resourceFolder.empty()) {
        err << "kelvanor: no packaged Resources folder was found; name one with --resources DIR\n";
        return EXIT_USAGE;
    }
    // An empty argument of its own, as in --save "", has no "=" for refuseMissingValues to notice
    // and is caught here.
    if (options.saveFolder.empty() || options.language.empty()) {
        err << "kelvanor: --save and --language take a value that is not empty\n";
        return EXIT_USAGE;
    }
    return std::nullopt;
}

} // namespace host
