#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// How long a process test waits for the host before it calls the run a failure; far more than any
// step takes, also under the sanitizers.
constexpr auto PATIENCE = 60s;

// Runs the built host as a process, as a user's shell would, on the packaged resources and a save
// folder of the test's own.
class HostProcessTest : public eng::test::EngineTest {
protected:
    static constexpr int CLOSED = -1;
    static constexpr int OUTPUT_FILE = -2;

    // How a test starts the host.
    struct Launch {
        std::string script;                  // a script; none: the commands come from standard input
        std::vector<std::string> arguments;  // after the resources, the save folder and the language
        int input = -1;                      // standard input; inherited when -1
        int output = OUTPUT_FILE;            // standard output: a descriptor, CLOSED, or the file outputPath(name)
        std::string name = "host";           // names the files of its script, its output and its errors
        bool firstLaunch = true;             // on a new save folder, or on the one the last launch left
        std::string save;                    // the save folder; the test's own when empty
    };

    // Starts the host; its standard error goes into errorsPath(launch.name). The caller closes the
    // descriptors it handed over.
    pid_t start(const Launch& launch)
    {
        // A first launch, and no output of an earlier run to be taken for this one's.
        if (launch.firstLaunch)
            std::filesystem::remove_all(saveFolder());
        std::filesystem::remove(outputPath(launch.name));
        std::vector<std::string> arguments = {KELVANOR_HOST, "--resources", KELVANOR_SOURCE_DIR "/Resources",
                                              "--save", launch.save.empty() ? saveFolder() : launch.save,
                                              "--language", "en"};
        if (!launch.script.empty()) {
            const std::string script = writablePath() + launch.name + ".txt";
            std::ofstream(script) << launch.script;
            arguments.insert(arguments.end(), {"--script", script});
        }
        arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
        const pid_t child = ::fork();
        if (child == 0)
            runHost(arguments, launch);
        return child;
    }

    // The status as waitpid gives it, once the host has ended; -1 when it did not end in time.
    static int waitForEnd(pid_t child)
    {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return status;
    }

    // Whether the output came to hold text before the host ended or the patience ran out.
    bool waitForOutput(const std::string& text) const
    {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (output().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // Hands the host signalNumber while it is stopped, and returns what it had printed before it took it.
    std::string signalWhileStopped(pid_t host, int signalNumber) const
    {
        ::kill(host, SIGSTOP);
        int status = 0;
        ::waitpid(host, &status, WUNTRACED);
        const std::string printed = output();
        ::kill(host, signalNumber);
        ::kill(host, SIGCONT);
        return printed;
    }

    // Each file of the save folder by name, with what it holds.
    std::map<std::string, std::string> savedFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder()))
            files[entry.path().filename().string()] = read(entry.path().string());
        return files;
    }

    std::string outputPath(const std::string& name = "host") const { return writablePath() + name + ".out"; }
    std::string errorsPath(const std::string& name = "host") const { return writablePath() + name + ".err"; }
    std::string output(const std::string& name = "host") const { return read(outputPath(name)); }
    std::string errors(const std::string& name = "host") const { return read(errorsPath(name)); }
    std::string saveFolder() const { return writablePath() + "save"; }

private:
    static std::string read(const std::string& path) { return eng::FileUtils::getInstance().getStringFromFile(path); }
    static int create(const std::string& path)
    {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }

    [[noreturn]] void runHost(const std::vector<std::string>& arguments, const Launch& launch) const
    {
        // As a shell starts it, whatever the test runner does with a closed pipe.
        std::signal(SIGPIPE, SIG_DFL);
        if (launch.input >= 0)
            ::dup2(launch.input, STDIN_FILENO);
        ::dup2(create(errorsPath(launch.name)), STDERR_FILENO);
        if (launch.output == CLOSED)
            ::close(STDOUT_FILENO);
        else
            ::dup2(launch.output == OUTPUT_FILE ? create(outputPath(launch.name)) : launch.output, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv.front(), argv.data());
        ::_exit(127);
    }
};

// The commands a script's output shows run, by their echoes.
size_t echoes(const std::string& printed)
{
    size_t count = 0;
    for (size_t at = printed.find("\n> "); at != std::string::npos; at = printed.find("\n> ", at + 1))
        ++count;
    return count;
}

// The signal comes while long waits run, far longer than the test, or while the host waits for a line
// of standard input that does not come: the host stops, and its output ends with the whole report of
// the last command, the interrupted wait's included, as it stands where the wait stopped.
TEST_F(HostProcessTest, ASignalEndsTheHostWithEveryReportWrittenOutWhole)
{
    std::string longWaits = "wait 1\n";
    for (int i = 0; i < 1000; ++i)
        longWaits += "wait 3600\n";
    const struct {
        int signalNumber;
        bool fromStandardInput;
    } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGTERM, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(strsignal(test.signalNumber)) + (test.fromStandardInput ? ", standard input" : ""));
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        Launch launch;
        if (test.fromStandardInput)
            launch.input = pipeEnds[0];
        else
            launch.script = longWaits + "look\n";
        const pid_t host = start(launch);
        ::close(pipeEnds[0]);
        const std::string underWay = test.fromStandardInput ? "since the last command" : "\n> wait 3600\n";
        const bool seen = waitForOutput(underWay);
        const std::string beforeSignal = signalWhileStopped(host, test.signalNumber);
        const int status = waitForEnd(host);
        ::close(pipeEnds[1]);
        ASSERT_TRUE(seen) << "the output never showed " << underWay << ":\n" << output();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == test.signalNumber)
            << "status " << status << "\n" << errors();

        const std::string printed = output();
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.back(), '\n') << printed;
        EXPECT_EQ(printed.rfind("screen: TitleScene\nclock: 0.000 s, frame 0\n", 0), 0u) << printed;
        // The host reads its script 4 KiB at a time: of the commands read before the signal, none runs
        // after it but the one under way or about to start as it came.
        EXPECT_LE(echoes(printed), echoes(beforeSignal) + 1) << printed.substr(beforeSignal.size());
        EXPECT_EQ(printed.find("> look"), std::string::npos) << "nothing runs after the signal";
        if (!test.fromStandardInput) {
            EXPECT_NE(printed.find("\n> wait 1\nscreen: TitleScene\nclock: 1.000 s, frame 60\n"), std::string::npos);
            const std::string interrupted = printed.substr(printed.rfind("\n> wait 3600\n"));
            EXPECT_EQ(interrupted.rfind("\n> wait 3600\nscreen: ", 0), 0u) << interrupted;
            EXPECT_NE(interrupted.find("\nsince the last command"), std::string::npos) << interrupted;
        }
        EXPECT_EQ(errors(), "");
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// Standard output on a full disk, closed, or a pipe that no one reads any more: the first output that
// cannot be written, the help, the version or a report, ends the host with status 1 and one line that
// names it and the cause, and nothing of the script runs.
TEST_F(HostProcessTest, AnOutputThatCannotBeWrittenEndsTheHostWithStatusOneAndTheCause)
{
    enum class Output { FULL_DISK, CLOSED_OUTPUT, CLOSED_PIPE };
    const struct {
        std::vector<std::string> arguments;
        bool fromStandardInput;
        Output output;
        const char* line;
    } cases[] = {
        {{}, false, Output::FULL_DISK, "cannot write the report: No space left on device"},
        {{}, false, Output::CLOSED_OUTPUT, "cannot write the report: Bad file descriptor"},
        // No file that the host opens takes the place of the closed output.
        {{}, true, Output::CLOSED_OUTPUT, "cannot write the report: Bad file descriptor"},
        {{}, false, Output::CLOSED_PIPE, "cannot write the report: Broken pipe"},
        {{"--help"}, false, Output::FULL_DISK, "cannot write the help: No space left on device"},
        {{"--help"}, false, Output::CLOSED_OUTPUT, "cannot write the help: Bad file descriptor"},
        {{"--help"}, false, Output::CLOSED_PIPE, "cannot write the help: Broken pipe"},
        {{"--version"}, false, Output::FULL_DISK, "cannot write the version: No space left on device"},
    };
    const std::string script = "wait 6\ntap close\n";
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.line) + (test.fromStandardInput ? ", commands from standard input" : ""));
        Launch launch;
        launch.arguments = test.arguments;
        int commands[2] = {-1, -1};
        if (test.fromStandardInput) {
            ASSERT_EQ(::pipe2(commands, O_CLOEXEC), 0);
            ASSERT_EQ(::write(commands[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
            ::close(commands[1]);
            launch.input = commands[0];
        } else {
            launch.script = script;
        }
        int output[2] = {CLOSED, CLOSED};
        if (test.output == Output::FULL_DISK)
            output[1] = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (test.output == Output::CLOSED_PIPE) {
            ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
            ::close(output[0]);
        }
        launch.output = output[1];
        const int status = waitForEnd(start(launch));
        for (const int descriptor : {commands[0], output[1]})
            if (descriptor >= 0)
                ::close(descriptor);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        EXPECT_EQ(errors(), std::string("kelvanor: ") + test.line + "\n");
    }
}

// A second host on a save folder that a host plays ends before its game starts, with status 2 and one
// line naming the folder and the process that holds it, and leaves the first one's saves as they were.
// The folder is free again once the first host ends, at the end of its input or killed.
TEST_F(HostProcessTest, ASecondHostOnASaveFolderInUseIsRefused)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        int commands[2];
        ASSERT_EQ(::pipe2(commands, O_CLOEXEC), 0);
        Launch first;
        first.input = commands[0];
        const pid_t playing = start(first);
        ::close(commands[0]);
        const std::string script = "wait 6\ntap close\n";
        ASSERT_EQ(::write(commands[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
        const bool played = waitForOutput("> tap close\ntap: taken by");
        const std::map<std::string, std::string> saved = savedFiles();

        Launch second;
        second.script = "wait 1\n";
        second.name = "second";
        second.firstLaunch = false;
        const int refused = waitForEnd(start(second));
        const std::map<std::string, std::string> savedAfter = savedFiles();
        if (killed)
            ::kill(playing, SIGKILL);
        ::close(commands[1]);
        const int ended = waitForEnd(playing);
        ASSERT_TRUE(played) << output();
        EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 2) << "status " << refused;
        EXPECT_EQ(errors("second"), "kelvanor: the save folder " + saveFolder() + "/ is in use by process " +
                                        std::to_string(playing) +
                                        ", which holds its kelvanor.lock; one game at a time plays a save folder\n");
        EXPECT_EQ(output("second"), "");
        EXPECT_EQ(savedAfter, saved);
        EXPECT_EQ(saved.count("kelvanor.lock"), 1u);
        EXPECT_TRUE(killed ? WIFSIGNALED(ended) : WIFEXITED(ended) && WEXITSTATUS(ended) == 0) << "status " << ended;

        second.name = "third";
        const int after = waitForEnd(start(second));
        EXPECT_TRUE(WIFEXITED(after) && WEXITSTATUS(after) == 0) << "status " << after << "\n" << errors("third");
        EXPECT_EQ(errors("third"), "");
    }
}

// A lock file that cannot be made, as in a save folder that the host cannot write: the game goes on
// without the lock, and says so.
TEST_F(HostProcessTest, ASaveFolderThatCannotBeLockedIsPlayedWithoutTheLock)
{
    std::filesystem::create_directories(saveFolder() + "/kelvanor.lock");
    Launch launch;
    launch.script = "wait 6\ntap close\n";
    launch.firstLaunch = false;
    const int status = waitForEnd(start(launch));

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(errors(), "kelvanor: the save folder " + saveFolder() + "/ cannot be locked (" + saveFolder() +
                            "/kelvanor.lock: Is a directory); the game goes on without the lock\n");
    EXPECT_NE(output().find("\n> tap close\ntap: taken by LineAt/frame/close button\n"), std::string::npos)
        << output();
}

// The host's save folder named as a link whose folder does not exist: the host makes nothing through it
// and ends with status 2, with the cause.
TEST_F(HostProcessTest, ASaveFolderThatIsALinkToAMissingFolderIsRefusedWithTheCause)
{
    const std::string link = writablePath() + "dangling";
    const std::string missing = writablePath() + "missing";
    std::filesystem::create_symlink(missing, link);
    Launch linked;
    linked.script = "wait 1\n";
    linked.save = link;
    const int status = waitForEnd(start(linked));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "status " << status;
    EXPECT_EQ(errors(), "kelvanor: cannot make the save folder " + link + "\n  FileUtils: cannot create the writable "
                        "folder " + link + "/: " + link + " is a link to " + missing + ", a folder that does not exist\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(missing)));
}

// A launch on a save folder of its own makes nothing in the temporary folder.
TEST_F(HostProcessTest, ALaunchMakesNothingInTheTemporaryFolder)
{
    const std::string temporary = writablePath() + "tmp";
    std::filesystem::create_directory(temporary);
    const char* previous = std::getenv("TMPDIR");
    const std::string restored = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    Launch launch;
    launch.script = "wait 6\ntap close\n";
    const int status = waitForEnd(start(launch));
    if (previous != nullptr)
        ::setenv("TMPDIR", restored.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << errors();
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_TRUE(std::filesystem::exists(saveFolder() + "/UserDefault.json"));
}

} // namespace
} // namespace host
