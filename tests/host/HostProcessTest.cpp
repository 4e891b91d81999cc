#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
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
    // Starts the host on a new save folder, with a script of the test's folder (none: the commands come
    // from standard input), its standard input from input (inherited when -1), its standard output into
    // outputTo (closed when empty) and its standard error into a file of the test's folder; on save when
    // it is given.
    pid_t start(const std::string& script, int input, const std::string& outputTo, const std::string& save = {})
    {
        // A first launch each time, and no output of an earlier run to be taken for this one's.
        std::filesystem::remove_all(saveFolder());
        std::filesystem::remove(outputPath());
        std::vector<std::string> arguments = {KELVANOR_HOST, "--resources", KELVANOR_SOURCE_DIR "/Resources",
                                              "--save", save.empty() ? saveFolder() : save, "--language", "en"};
        if (!script.empty()) {
            std::ofstream(writablePath() + "play.txt") << script;
            arguments.insert(arguments.end(), {"--script", writablePath() + "play.txt"});
        }
        const pid_t child = ::fork();
        if (child == 0)
            runHost(arguments, input, outputTo);
        return child;
    }
    pid_t start(const std::string& script) { return start(script, -1, outputPath()); }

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

    std::string outputPath() const { return writablePath() + "out.txt"; }
    std::string output() const { return eng::FileUtils::getInstance().getStringFromFile(outputPath()); }
    std::string errors() const { return eng::FileUtils::getInstance().getStringFromFile(writablePath() + "err.txt"); }
    std::string saveFolder() const { return writablePath() + "save"; }

private:
    [[noreturn]] void runHost(const std::vector<std::string>& arguments, int input, const std::string& outputTo) const
    {
        if (input >= 0)
            ::dup2(input, STDIN_FILENO);
        const int errors = ::open((writablePath() + "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::dup2(errors, STDERR_FILENO);
        if (outputTo.empty()) {
            ::close(STDOUT_FILENO);
        } else {
            const int descriptor = ::open(outputTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ::dup2(descriptor, STDOUT_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv.front(), argv.data());
        ::_exit(127);
    }
};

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
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t host = test.fromStandardInput ? start("", pipeEnds[0], outputPath())
                                                  : start(longWaits + "look\n");
        ::close(pipeEnds[0]);
        const std::string underWay = test.fromStandardInput ? "since the last command" : "\n> wait 3600\n";
        const bool seen = waitForOutput(underWay);
        ::kill(host, test.signalNumber);
        const int status = waitForEnd(host);
        ::close(pipeEnds[1]);
        ASSERT_TRUE(seen) << "the output never showed " << underWay << ":\n" << output();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == test.signalNumber)
            << "status " << status << "\n" << errors();

        const std::string printed = output();
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.back(), '\n') << printed;
        EXPECT_EQ(printed.rfind("screen: TitleScene\nclock: 0.000 s, frame 0\n", 0), 0u) << printed;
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

// A full disk under standard output, or standard output closed: the first report that cannot be
// written ends the host with status 1 and its cause, and nothing of the script runs.
TEST_F(HostProcessTest, AReportThatCannotBeWrittenEndsTheHostWithStatusOneAndTheCause)
{
    const struct {
        std::string output;
        const char* cause;
    } cases[] = {{"/dev/full", "No space left on device"}, {"", "Bad file descriptor"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.output.empty() ? "closed" : test.output);
        const int status = waitForEnd(start("wait 6\ntap close\n", -1, test.output));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        EXPECT_EQ(errors(), std::string("kelvanor: cannot write the report: ") + test.cause + "\n");
    }
}

// The host's save folder named as a link whose folder does not exist: the host makes nothing through it
// and ends with status 2, with the cause.
TEST_F(HostProcessTest, ASaveFolderThatIsALinkToAMissingFolderIsRefusedWithTheCause)
{
    const std::string link = writablePath() + "dangling";
    const std::string missing = writablePath() + "missing";
    std::filesystem::create_symlink(missing, link);
    const int status = waitForEnd(start("wait 1\n", -1, outputPath(), link));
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
    const int status = waitForEnd(start("wait 6\ntap close\n"));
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
