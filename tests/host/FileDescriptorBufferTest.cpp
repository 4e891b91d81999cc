#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/FileDescriptorBuffer.h"
#include "host/StopSignal.h"

namespace host {
namespace {

// Three lines that span several fills of the buffer.
TEST(FileDescriptorBuffer, ReadsAFileThroughToItsEnd)
{
    const std::string text = std::string(5000, 'a') + "\n" + std::string(3000, 'b') + "\nlook";
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "kelvanor-script.txt";
    std::ofstream(path, std::ios::binary) << text;
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);

    FileDescriptorBuffer buffer(descriptor);
    std::istream in(&buffer);
    std::string line;
    std::string read;
    while (std::getline(in, line))
        read += line + "\n";
    EXPECT_EQ(read, text + "\n");
    ::close(descriptor);
    std::filesystem::remove(path);
}

// std::cin would take this for the end of the input.
TEST(FileDescriptorBuffer, AReadThatFailsThrowsItsErrno)
{
    const int descriptor = ::open(::testing::TempDir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(descriptor, 0);

    FileDescriptorBuffer buffer(descriptor);
    try {
        buffer.sgetc();
        ADD_FAILURE() << "reading a folder did not fail";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EISDIR);
    }
    ::close(descriptor);
}

// A stop signal that lands after the input was last checked for a stop and before the read begins
// waits no longer than one that lands during the read: the signal is held back at the check here, as
// though it had landed just then. In a child of its own, as the handlers are the process's; an alarm
// ends a child that would wait for ever.
TEST(FileDescriptorBuffer, AStopSignalJustBeforeAWaitForInputEndsTheInput)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int input[2];
        if (::pipe(input) != 0)
            ::_exit(2);
        StopSignal::install();
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &held, nullptr);
        ::raise(SIGTERM);
        ::alarm(10);
        FileDescriptorBuffer buffer(input[0]);
        const bool ended = buffer.sgetc() == std::streambuf::traits_type::eof();
        ::_exit(ended && StopSignal::received() == SIGTERM ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

} // namespace
} // namespace host
