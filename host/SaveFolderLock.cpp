#include "host/SaveFolderLock.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {
namespace {

// A descriptor apart from the standard ones: a host started with standard input or output closed would
// otherwise have the lock file take its place, and read its commands from there or write its report
// into it.
int aboveStandardDescriptors(int descriptor)
{
    if (descriptor > STDERR_FILENO)
        return descriptor;
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return moved;
}

bool isRunning(pid_t process)
{
    return ::kill(process, 0) == 0 || errno == EPERM;
}

} // namespace

SaveFolderLock::~SaveFolderLock()
{
    release();
}

SaveFolderLock::Result SaveFolderLock::take(const std::string& folder)
{
    const std::string path = folder + FILE_NAME;
    // O_NOFOLLOW: a link in the lock file's place is never followed to a file elsewhere.
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    descriptor_ = descriptor < 0 ? -1 : aboveStandardDescriptors(descriptor);
    if (descriptor_ < 0)
        return unavailable(folder, path);
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        writeHolder();
        return Result::TAKEN;
    }
    return errno == EWOULDBLOCK ? inUse(folder) : unavailable(folder, path);
}

SaveFolderLock::Result SaveFolderLock::unavailable(const std::string& folder, const std::string& path)
{
    problem_ = "the save folder " + folder + " cannot be locked (" + path + ": " + std::strerror(errno) +
               "); the game goes on without the lock";
    release();
    return Result::UNAVAILABLE;
}

SaveFolderLock::Result SaveFolderLock::inUse(const std::string& folder)
{
    const pid_t process = holder();
    problem_ = "the save folder " + folder + " is in use by " +
               (process == 0 ? "another process" : "process " + std::to_string(process)) + ", which holds its " +
               FILE_NAME + "; one game at a time plays a save folder";
    release();
    return Result::IN_USE;
}

void SaveFolderLock::release()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

// The id is for the message of a host refused; the lock holds without it.
void SaveFolderLock::writeHolder() const
{
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor_, 0) != 0)
        return;
    [[maybe_unused]] const ssize_t written = ::pwrite(descriptor_, text.data(), text.size(), 0);
}

pid_t SaveFolderLock::holder() const
{
    std::array<char, 32> text{};
    const ssize_t count = ::pread(descriptor_, text.data(), text.size(), 0);
    pid_t process = 0;
    if (count <= 0 || std::from_chars(text.data(), text.data() + count, process).ec != std::errc() || process <= 0)
        return 0;
    return isRunning(process) ? process : 0;
}

} // namespace host
