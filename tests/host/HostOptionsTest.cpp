/*
 * Checks how the host gets its settings: HostEnvironment derives the save folder, the language and
 * the packaged resources from variables and the program's path, and HostOptions::parse lays the
 * command line over these defaults. The variables come from a map and the program's path from a
 * ProgramLayout, so neither the user's own variables nor an installed host decides a result. The
 * parse helper gathers the status, the options and both outputs in one Parsed.
 */
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "host/FileDescriptorOutput.h"
#include "host/HostEnvironment.h"
#include "host/HostOptions.h"

namespace host {
namespace {

// A program's path in a new folder of its own that holds the folders given, each a path from that
// folder; the folder goes with it.
class ProgramLayout {
public:
    // The process id keeps test processes that run at once apart, and the counter keeps the
    // layouts of one process apart.
    ProgramLayout(const std::string& program, const std::vector<std::string>& folders)
        : root_(std::filesystem::path(::testing::TempDir()) /
                ("kelvanor-host-environment-" + std::to_string(::getpid()) + "-" + std::to_string(++count_)))
        , program_(root_ / program)
    {
        // Only the folders are made. The program is a path without a file behind it, which is
        // enough for a search that starts from its folder.
        for (const std::string& folder : folders)
            std::filesystem::create_directories(root_ / folder);
    }
    ~ProgramLayout() { std::filesystem::remove_all(root_); }
    // A copy would remove the folder in its destructor while the first object still used it.
    ProgramLayout(const ProgramLayout&) = delete;
    ProgramLayout& operator=(const ProgramLayout&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& program() const { return program_; }

private:
    static inline int count_ = 0;
    // Must stay declared before program_, which is built from it: members are initialized in the
    // order of their declaration.
    std::filesystem::path root_;
    std::filesystem::path program_;
};

// A host installed with its resources, for the tests that take the defaults.
const std::filesystem::path& installedProgram()
{
    // Made at the first call and kept until the process exits, so the returned reference stays
    // good and the tests share one folder.
    static const ProgramLayout layout("bin/kelvanor", {"share/kelvanor/Resources"});
    return layout.program();
}

HostEnvironment environment(const std::map<std::string, std::string>& variables,
                            const std::filesystem::path& program = installedProgram())
{
    // The function stands in for getenv: it gives nullptr for a variable that is not in the map.
    // It captures the map by value because callers pass temporaries, and the pointers it returns
    // point into its own copy.
    return HostEnvironment(
        [variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        },
        program);
}

struct Parsed {
    // Empty when the host may go on with the options; otherwise the exit status to end with at
    // once.
    std::optional<int> status;
    HostOptions options;
    std::string out;
    std::string err;
};

// By default only HOME is set, so the tests that leave the environment out get a save folder under
// /home/ann and the language en.
Parsed parse(std::vector<const char*> args, const HostEnvironment& env = environment({{"HOME", "/home/ann"}}))
{
    // The first argument is the program's name, as in main, so the tests list only what follows
    // it.
    args.insert(args.begin(), "kelvanor");
    Parsed parsed;
    std::ostringstream out;
    std::ostringstream err;
    // The array has no null pointer at its end, unlike the argv of main; the count alone bounds
    // it.
    parsed.status = HostOptions::parse(static_cast<int>(args.size()), args.data(), env, parsed.options, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

TEST(HostEnvironment, TheSaveFolderIsTheUsersDataFolder)
{
    // XDG_DATA_HOME wins over HOME when both are set, and the host adds its own folder to it.
    EXPECT_EQ(environment({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}).saveFolder(), "/data/kelvanor");
    EXPECT_EQ(environment({{"HOME", "/home/ann"}}).saveFolder(), "/home/ann/.local/share/kelvanor");
    // A relative or empty XDG_DATA_HOME is not a data folder.
    EXPECT_EQ(environment({{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}}).saveFolder(),
              "/home/ann/.local/share/kelvanor");
    EXPECT_EQ(environment({{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}).saveFolder(),
              "/home/ann/.local/share/kelvanor");
}

TEST(HostEnvironment, TheLanguageComesFromTheFirstLocaleVariableThatIsSet)
{
    struct Case {
        std::map<std::string, std::string> variables;
        const char* code;
    };
    // LC_ALL and LC_MESSAGES each go before LANG. The code is what stands before the '_' or '-',
    // so "pt-BR" gives pt, and the locales C and POSIX count as English.
    const Case cases[] = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ko"},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR"}}, "fr"},
        {{{"LANG", "pt-BR"}}, "pt"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{}, "en"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        EXPECT_EQ(environment(test.variables).languageCode(), test.code);
    }
}

TEST(HostEnvironment, LanguageCodesMapOntoTheEnginesLanguages)
{
    using Language = eng::LanguageType;
    // A code may be in capitals or be a whole locale name. A language that the engine has no type
    // for becomes OTHER, as pt does, although languageCode passes it on unchanged.
    const std::pair<const char*, Language> cases[] = {
        {"ja", Language::JAPANESE}, {"en", Language::ENGLISH}, {"ko", Language::KOREAN},
        {"zh", Language::CHINESE},  {"fr", Language::FRENCH},  {"de", Language::GERMAN},
        {"es", Language::SPANISH},  {"pt", Language::OTHER},   {"", Language::OTHER},
        {"JA", Language::JAPANESE}, {"ko_KR.UTF-8", Language::KOREAN},
    };
    for (const auto& [code, language] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(HostEnvironment::languageType(code), language);
    }
}

// A build folder links the resources beside its host; an installed host finds the data folder of its
// prefix from its own folder, wherever the prefix was moved.
TEST(HostEnvironment, ThePackagedResourcesLieBesideTheProgramOrInTheDataFolderOfItsPrefix)
{
    struct Case {
        const char* program;
        std::vector<std::string> folders;
        const char* found;  // from the folder that holds the layout
    };
    // The folder beside the program goes first: the third row has both and finds
    // usr/bin/Resources. The last row has the data folder without Resources in it, and a Resources
    // in the prefix itself; neither counts.
    const Case cases[] = {
        {"build/host/kelvanor", {"build/host/Resources"}, "build/host/Resources"},
        {"usr/bin/kelvanor", {"usr/share/kelvanor/Resources"}, "usr/share/kelvanor/Resources"},
        {"usr/bin/kelvanor", {"usr/bin/Resources", "usr/share/kelvanor/Resources"}, "usr/bin/Resources"},
        {"usr/bin/kelvanor", {"usr/share/kelvanor", "usr/Resources"}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.program);
        const ProgramLayout layout(test.program, test.folders);
        const std::string found = environment({}, layout.program()).packagedResourceFolder();
        // A null found stands for no folder, which packagedResourceFolder reports as an empty
        // string.
        EXPECT_EQ(found, test.found == nullptr ? "" : (layout.root() / test.found).string());
    }
    EXPECT_EQ(environment({}, "").packagedResourceFolder(), "");
}

TEST(HostOptions, DefaultsComeFromTheEnvironmentAndThePackagedResources)
{
    const Parsed parsed = parse({}, environment({{"HOME", "/home/ann"}, {"LANG", "ja_JP.UTF-8"}}));

    EXPECT_EQ(parsed.status, std::nullopt) << parsed.err;
    EXPECT_EQ(parsed.options.scriptFile, "");
    // The program is bin/kelvanor in its layout, so two steps up lead from it to the prefix that
    // holds share.
    EXPECT_EQ(parsed.options.resourceFolder,
              (installedProgram().parent_path().parent_path() / "share/kelvanor/Resources").string());
    EXPECT_EQ(parsed.options.saveFolder, "/home/ann/.local/share/kelvanor");
    EXPECT_EQ(parsed.options.language, "ja");
}

TEST(HostOptions, OptionsReplaceTheDefaults)
{
    // A folder that exists, as --resources refuses one that does not. It is kept in a variable
    // because the arguments hold only a pointer to its characters.
    const std::string folder = ::testing::TempDir();
    const Parsed parsed = parse({"--resources", folder.c_str(), "--save", "/tmp/kelvanor-save", "--language", "ko",
                                 "--script", KELVANOR_SOURCE_DIR "/tests/play/title_fade.txt"});

    EXPECT_EQ(parsed.status, std::nullopt) << parsed.err;
    EXPECT_EQ(parsed.options.resourceFolder, folder);
    EXPECT_EQ(parsed.options.saveFolder, "/tmp/kelvanor-save");
    EXPECT_EQ(parsed.options.language, "ko");
    EXPECT_EQ(parsed.options.scriptFile, KELVANOR_SOURCE_DIR "/tests/play/title_fade.txt");
}

// The help starts with the usage and gives each command and each exit status.
TEST(HostOptions, HelpEndsWithSuccessAndABadCommandLineWithTheUsageStatusAndTheReason)
{
    const Parsed help = parse({"--help"});
    EXPECT_EQ(help.status, HostOptions::EXIT_DONE);
    EXPECT_EQ(help.out.rfind("Usage: kelvanor [OPTIONS]\n", 0), 0u) << help.out;
    // The newline and the indent tie a search to the start of a line: "\n  0  " finds the line of
    // exit status 0 and not a zero somewhere in the text.
    for (const char* text : {"--script", "--resources", "--save", "--language", "--log", "--version", "\n  tap NAME  ",
                             "\n  help  ", "\n  0  ", "\n  1  ", "\n  2  a usage error"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;

    const std::string folder = ::testing::TempDir();
    // A script must be a file that can be read, so a folder is refused like a missing path. An
    // option at the end of the line lacks its value, and an argument that belongs to no option is
    // an error.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},
        {"--script", "/no/such/script.txt"},
        {"--script", folder.c_str()},
        {"--resources", "/no/such/folder"},
        {"--language"},
        {"--save"},
        {"extra"},
    };
    for (const std::vector<const char*>& args : bad) {
        SCOPED_TRACE(args.front());
        const Parsed parsed = parse(args);
        EXPECT_EQ(parsed.status, HostOptions::EXIT_USAGE);
        EXPECT_NE(parsed.err, "");
    }
}

// "--language=" gives no value: it is refused, not taken for the option whose value is the next argument.
TEST(HostOptions, AnEmptyValueAfterAnEqualsSignIsAUsageError)
{
    // In the first four rows --log stands where it could be taken for the missing value; in the
    // last one nothing follows.
    const std::vector<std::vector<const char*>> cases = {
        {"--language=", "--log"},
        {"--save=", "--log"},
        {"--resources=", "--log"},
        {"--script=", "--log"},
        {"--log", "--language="},
    };
    for (const std::vector<const char*>& args : cases) {
        // Picks the argument under test, whichever side of --log it is on. The std::string makes
        // this a comparison of text; two const char* would compare addresses.
        const std::string option = args.front() == std::string("--log") ? args.back() : args.front();
        SCOPED_TRACE(option);
        const Parsed parsed = parse(args);
        EXPECT_EQ(parsed.status, HostOptions::EXIT_USAGE);
        // The option keeps its '=', so the message for the first row begins "--language=: the
        // value is empty; give one, as --language=".
        EXPECT_EQ(parsed.err.rfind(option + ": the value is empty; give one, as " + option, 0), 0u) << parsed.err;
    }

    // The same form with a value is accepted, and the --log after it still counts as an option.
    const Parsed given = parse({"--language=ko", "--log"});
    EXPECT_EQ(given.status, std::nullopt) << given.err;
    EXPECT_EQ(given.options.language, "ko");
    EXPECT_TRUE(given.options.wholeLog);
}

// CLI11 would take the option that follows for the value: "--save --log" would make a save folder
// named "--log".
TEST(HostOptions, AValueMissingBeforeAnotherOptionIsAUsageError)
{
    // The message names the option as it was typed, -h included, and the kind of value that is
    // wanted: DIR, CODE or FILE.
    const struct {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--save", "--log"}, "--save: the value is missing before the option --log; give one, as --save DIR\n"},
        {{"--language", "--log"},
         "--language: the value is missing before the option --log; give one, as --language CODE\n"},
        {{"--language", "--save", "/tmp/kelvanor-save"},
         "--language: the value is missing before the option --save; give one, as --language CODE\n"},
        {{"--script", "--log"}, "--script: the value is missing before the option --log; give one, as --script FILE\n"},
        {{"--log", "--resources", "-h"},
         "--resources: the value is missing before the option -h; give one, as --resources DIR\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        const Parsed parsed = parse(test.args);
        EXPECT_EQ(parsed.status, HostOptions::EXIT_USAGE);
        EXPECT_EQ(parsed.err.rfind(test.message, 0), 0u) << parsed.err;
        // The reason goes to the error stream alone, even where -h is among the arguments: no help
        // is printed.
        EXPECT_EQ(parsed.out, "");
    }

    // A value that only begins with a dash after its option's "=", or a lone dash, is a value.
    const Parsed given = parse({"--save", "-", "--language=-x", "--log"});
    EXPECT_EQ(given.status, std::nullopt) << given.err;
    EXPECT_EQ(given.options.saveFolder, "-");
    EXPECT_EQ(given.options.language, "-x");
    EXPECT_TRUE(given.options.wholeLog);
}

TEST(HostOptions, VersionPrintsTheNameAndTheVersionOfTheProject)
{
    // The version ends the run with success although another option is given with it.
    const Parsed parsed = parse({"--version", "--save", "/tmp/kelvanor-save"});
    EXPECT_EQ(parsed.status, HostOptions::EXIT_DONE);
    EXPECT_EQ(parsed.out, "kelvanor " KELVANOR_VERSION "\n");
    EXPECT_EQ(parsed.err, "");
}

// As a report that cannot be written: the status of a failure and one line with the cause, never
// the status of success over an output that was lost.
TEST(HostOptions, HelpOrAVersionThatCannotBeWrittenEndsWithStatusOneAndTheCause)
{
    // Two causes of failure: /dev/full takes the open but fails a write with ENOSPC, and a
    // descriptor opened only for reading fails it with EBADF, whatever the file.
    const struct {
        const char* option;
        const char* path;
        int flags;
        const char* line;
    } cases[] = {
        {"--help", "/dev/full", O_WRONLY, "kelvanor: cannot write the help: No space left on device\n"},
        {"--help", "/dev/null", O_RDONLY, "kelvanor: cannot write the help: Bad file descriptor\n"},
        {"--version", "/dev/full", O_WRONLY, "kelvanor: cannot write the version: No space left on device\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        const int descriptor = ::open(test.path, test.flags | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        // The parse helper collects its output in a string, where no write fails; a real
        // descriptor is needed to get an errno. This is why the test calls HostOptions::parse
        // itself.
        FileDescriptorOutput buffer(descriptor);
        std::ostream out(&buffer);
        std::ostringstream err;
        HostOptions options;
        const std::vector<const char*> args = {"kelvanor", test.option};
        EXPECT_EQ(HostOptions::parse(static_cast<int>(args.size()), args.data(), environment({{"HOME", "/home/ann"}}),
                                     options, out, err),
                  HostOptions::EXIT_FAILED);
        // The whole error output is compared, so a second line or a usage text after the cause
        // would fail.
        EXPECT_EQ(err.str(), test.line);
        ::close(descriptor);
    }
}

TEST(HostOptions, LogAsksForTheWholeLog)
{
    // Off unless asked for, so a plain launch does not get the whole log.
    EXPECT_FALSE(parse({}).options.wholeLog);
    EXPECT_TRUE(parse({"--log"}).options.wholeLog);
}

} // namespace
} // namespace host
