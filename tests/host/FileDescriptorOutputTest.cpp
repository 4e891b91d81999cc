/*
 * Writes through a std::ostream over a FileDescriptorOutput, once to a file that is read back and
 * compared, and once to /dev/full, where a write fails with ENOSPC. The tests open and close the
 * descriptors themselves.
 */
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/FileDescriptorOutput.h"

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using FileDescriptorOutputTest = eng::test::EngineTest;

// More than several fills of the buffer, in pieces of every size: nothing is lost or doubled.
TEST_F(FileDescriptorOutputTest, WritesEverythingThroughToTheFileWhenFlushed)
{
    const std::string path = writablePath() + "report.txt";
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(descriptor, 0);
    std::string expected;
    {
        FileDescriptorOutput buffer(descriptor);
        std::ostream out(&buffer);
        for (int i = 0; i < 3000; ++i) {
            // The lengths rise and fall: piece 96 has 99 bytes, piece 97 only 3.
            const std::string piece = std::to_string(i) + std::string(static_cast<size_t>(i % 97), 'x') + "\n";
            out << piece;
            expected += piece;
        }
        // A single character takes another way into the buffer than the strings above.
        out.put('!');
        expected += '!';
        out.flush();
        EXPECT_TRUE(out.good());
    }
    ::close(descriptor);
    EXPECT_EQ(eng::FileUtils::getInstance().getStringFromFile(path), expected);
}

// std::cout would only turn bad, and say nothing of why.
TEST_F(FileDescriptorOutputTest, AWriteThatFailsThrowsItsErrno)
{
    const int descriptor = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    FileDescriptorOutput buffer(descriptor);
    std::ostream out(&buffer);
    // A stream catches what its buffer throws and sets badbit; only with this mask does it throw
    // the exception on, so the system_error reaches the catch below.
    out.exceptions(std::ios::badbit);
    try {
        out << "screen: TitleScene\n" << std::flush;
        ADD_FAILURE() << "writing to a full disk did not fail";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOSPC);
    }
    ::close(descriptor);
}

} // namespace
} // namespace host
