#include "tests/support/Unprivileged.h"

#include <cstdlib>
#include <exception>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::test {
namespace {

constexpr uid_t NOBODY = 65534;
constexpr std::filesystem::perms FOLDER_MODE = static_cast<std::filesystem::perms>(0755);
constexpr std::filesystem::perms FILE_MODE = static_cast<std::filesystem::perms>(0644);

bool isRoot()
{
    return ::geteuid() == 0;
}

bool dropPrivileges()
{
    if (!isRoot())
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

// True when others may pass through every folder on the way to folder, and so the unprivileged user.
bool everyUserCanEnter(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error)
        return false;
    for (std::filesystem::path step = absolute;; step = step.parent_path()) {
        struct stat status {};
        if (::stat(step.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || (status.st_mode & S_IXOTH) == 0)
            return false;
        if (step == step.parent_path())
            return true;
    }
}

// Where the unprivileged folders are made. Root's TMPDIR may name a folder that only root can enter, as
// the per-user temporary folders of some systems do.
std::filesystem::path unprivilegedPlace()
{
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    for (const std::filesystem::path& place :
         {temporary, std::filesystem::path("/tmp"), std::filesystem::path("/var/tmp")})
        if (!place.empty() && (!isRoot() || everyUserCanEnter(place)))
            return place;
    return {};
}

// Makes folder and the folders missing on the way to it, each with the folders' mode.
bool makeFolders(const std::filesystem::path& folder)
{
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        return true;
    if (!makeFolders(folder.parent_path()))
        return false;
    std::filesystem::create_directory(folder, error);
    if (!error)
        std::filesystem::permissions(folder, FOLDER_MODE, error);
    return !error;
}

bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    if (!makeFolders(to.parent_path()) || !std::filesystem::copy_file(from, to, error))
        return false;
    std::filesystem::permissions(to, FILE_MODE, error);
    return !error;
}

} // namespace

std::string makeUnprivilegedFolder()
{
    const std::filesystem::path place = unprivilegedPlace();
    if (place.empty())
        return {};
    std::string folder = (place / "kelvanor-unprivileged-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return {};
    if ((isRoot() && ::chown(folder.c_str(), NOBODY, NOBODY) != 0) || ::chmod(folder.c_str(), 0755) != 0) {
        std::error_code error;
        std::filesystem::remove(folder, error);
        return {};
    }
    return folder + "/";
}

bool copyForUnprivileged(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    if (!std::filesystem::is_directory(from, error))
        return copyFile(from, to);
    if (!makeFolders(to))
        return false;
    for (const auto& entry : std::filesystem::directory_iterator(from, error))
        if (!copyForUnprivileged(entry.path(), to / entry.path().filename()))
            return false;
    return !error;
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
