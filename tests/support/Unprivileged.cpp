#include "tests/support/Unprivileged.h"

#include <exception>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::test {
namespace {

constexpr uid_t NOBODY = 65534;

bool dropPrivileges()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0;
}

void writeAll(int descriptor, const std::string& text)
{
    for (size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count <= 0)
            return;
        written += static_cast<size_t>(count);
    }
}

// What body returned, or what it threw: an exception must not leave the child, which would then go on
// with the rest of the test (and its tear-down) beside the parent.
std::string runInChild(const std::function<std::string()>& body)
{
    try {
        return dropPrivileges() ? body() : std::string("runUnprivileged: cannot drop privileges");
    } catch (const std::exception& exception) {
        return std::string("runUnprivileged: the body threw: ") + exception.what();
    } catch (...) {
        return "runUnprivileged: the body threw";
    }
}

} // namespace

bool giveToUnprivileged(const std::string& folder)
{
    return ::geteuid() != 0 || ::chown(folder.c_str(), NOBODY, NOBODY) == 0;
}

std::string runUnprivileged(const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "runUnprivileged: no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "runUnprivileged: no fork";
    if (child == 0) {
        ::close(channel[0]);
        writeAll(channel[1], runInChild(body));
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(count));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return "runUnprivileged: the child ended with signal " + std::to_string(WTERMSIG(status));
    return result;
}

} // namespace eng::test
