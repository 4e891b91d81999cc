#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/FileDescriptorBuffer.h"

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

} // namespace
} // namespace host
