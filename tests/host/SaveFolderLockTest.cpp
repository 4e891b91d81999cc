#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host/SaveFolderLock.h"

#include "tests/support/EngineTest.h"

namespace host {
namespace {

using SaveFolderLockTest = eng::test::EngineTest;

// The id of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A lock is one per open file, so that a second one in the same process finds the folder in use. The
// holder is named by the process id in the lock file only while that process runs: a look between the
// lock and the write of the id finds the last holder's, or none.
TEST_F(SaveFolderLockTest, ASecondLockOnAFolderInUseNamesTheProcessThatRunsInTheLockFile)
{
    SaveFolderLock held;
    ASSERT_EQ(held.take(writablePath()), SaveFolderLock::Result::TAKEN);
    const std::string path = writablePath() + SaveFolderLock::FILE_NAME;
    const std::string inUse = "the save folder " + writablePath() + " is in use by ";
    const std::string rest = ", which holds its kelvanor.lock; one game at a time plays a save folder";
    const std::string self = std::to_string(::getpid());
    const struct {
        std::string text;
        std::string holder;
    } cases[] = {
        {self + "\n", "process " + self},
        {"", "another process"},
        {"kelvanor\n", "another process"},
        {std::to_string(endedProcess()) + "\n", "another process"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        std::ofstream(path) << test.text;
        SaveFolderLock second;
        EXPECT_EQ(second.take(writablePath()), SaveFolderLock::Result::IN_USE);
        EXPECT_EQ(second.problem(), inUse + test.holder + rest);
    }
}

TEST_F(SaveFolderLockTest, TheLockIsFreeOnceItsHolderIsGone)
{
    {
        SaveFolderLock first;
        ASSERT_EQ(first.take(writablePath()), SaveFolderLock::Result::TAKEN);
    }
    SaveFolderLock second;
    EXPECT_EQ(second.take(writablePath()), SaveFolderLock::Result::TAKEN);
    EXPECT_EQ(second.problem(), "");
}

} // namespace
} // namespace host
