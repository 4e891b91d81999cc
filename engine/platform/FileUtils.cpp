#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string reason()
{
    return std::strerror(errno);
}

constexpr char TEMPORARY_MARK[] = ".tmp";

std::string temporaryPath(const std::string& path)
{
    return path + TEMPORARY_MARK + std::to_string(::getpid());
}

// The process id of a temporary file's name ("<name>.tmp<digits>"), or 0 when it is not one.
pid_t temporaryWriter(const std::string& fileName)
{
    const size_t mark = fileName.rfind(TEMPORARY_MARK);
    const size_t digits = mark == std::string::npos ? std::string::npos : mark + std::strlen(TEMPORARY_MARK);
    if (mark == 0 || digits == std::string::npos || digits == fileName.size() || fileName.size() - digits > 9)
        return 0;
    pid_t pid = 0;
    for (size_t i = digits; i < fileName.size(); ++i) {
        if (fileName[i] < '0' || fileName[i] > '9')
            return 0;
        pid = pid * 10 + (fileName[i] - '0');
    }
    return pid;
}

bool hasEnded(pid_t pid)
{
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Makes a rename in the folder survive a power cut; syncs counts the fsync. A folder that is gone and
// a file system that cannot sync a folder (EINVAL) have nothing to sync.
bool syncFolder(const std::string& folder, long& syncs)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT;
    ++syncs;
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(descriptor);
    errno = syncError;
    return synced;
}

// A new file at the temporary's name, made by this call and never through a link: whatever a killed
// writer of the same process id or anyone else left there is removed first, and a link put there
// meanwhile makes the open fail. Mode 0666 under the umask, as the saved files have always had.
std::FILE* createTemporary(const std::string& temporary)
{
    ::unlink(temporary.c_str());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int openError = errno;
        ::close(descriptor);
        ::unlink(temporary.c_str());
        errno = openError;
    }
    return file;
}

} // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils fileUtils;
    return fileUtils;
}

FileUtils::FileUtils()
{
    setResourceRoot("Resources");
    // Hosts set their own folder; until then saves go to the temporary folder (/tmp when TMPDIR is unusable).
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    useWritableFolder((error ? std::filesystem::path("/tmp") : temporary).string() + "/kelvanor");
}

void FileUtils::setResourceRoot(const std::string& folder)
{
    // Absolute, because a path that does not start with "/" is read as a bare name to look up.
    std::error_code error;
    resourceRoot_ = withSlash(std::filesystem::absolute(folder, error).string());
}

std::string FileUtils::resolve(const std::string& folder) const
{
    if (!folder.empty() && folder.front() == '/')
        return withSlash(folder);
    return resourceRoot_ + withSlash(folder);
}

void FileUtils::addSearchPath(const std::string& folder)
{
    searchPaths_.push_back(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    searchPaths_ = folders;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return {};
    if (filename.front() == '/')
        return isFileExist(filename) ? filename : std::string{};
    for (const std::string& folder : searchPaths_) {
        const std::string candidate = resolve(folder) + filename;
        if (isFileExist(candidate))
            return candidate;
    }
    const std::string atRoot = resourceRoot_ + filename;
    return isFileExist(atRoot) ? atRoot : std::string{};
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const
{
    const std::string fullPath = path.empty() || path.front() == '/' ? path : fullPathForFilename(path);
    if (fullPath.empty())
        return std::nullopt;
    std::ifstream stream(fullPath, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad())
        return std::nullopt;
    return contents.str();
}

std::string FileUtils::getStringFromFile(const std::string& path) const
{
    return readFile(path).value_or(std::string{});
}

void FileUtils::setWritablePath(const std::string& folder)
{
    useWritableFolder(folder);
    // A process killed between a rename and its folder's sync left that rename to the kernel's writeback,
    // and a save that finds those bytes in place writes and syncs nothing: the folder is synced once as it
    // is set, so that whatever a player saw there is kept. A sync that fails is the next save's to retry.
    const std::string synced = std::filesystem::path(writablePath_).parent_path().string();
    unsyncedFolders_.insert(synced);
    syncWrittenFolder(synced, nullptr);
}

void FileUtils::useWritableFolder(const std::string& folder)
{
    // Absolute, so that saved files are read back from here and never looked up as resources.
    std::error_code error;
    writablePath_ = withSlash(std::filesystem::absolute(folder, error).string());
    std::filesystem::create_directories(writablePath_, error);
    if (error)
        log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(), error.message().c_str());
}

FileUtils::SavedFile FileUtils::readSavedFile(const std::string& path, std::uintmax_t maxBytes) const
{
    SavedFile saved;
    std::error_code error;
    // The entry itself: a link in the place of a saved file is never followed.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return saved;
    if (error) {
        saved.state = SavedFile::State::UNREADABLE;
        saved.reason = error.message();
        return saved;
    }
    saved.state = SavedFile::State::DAMAGED;
    if (status.type() == std::filesystem::file_type::directory) {
        saved.reason = "a folder stands in its place";
        return saved;
    }
    if (status.type() == std::filesystem::file_type::symlink) {
        saved.reason = "a link stands in its place";
        return saved;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        saved.reason = "it is not a file";
        return saved;
    }
    // O_NOFOLLOW: a link put in the file's place since it was looked at is refused, not read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(descriptor < 0 ? nullptr : ::fdopen(descriptor, "rb"),
                                                               &std::fclose);
    saved.state = SavedFile::State::UNREADABLE;
    if (file == nullptr) {
        saved.reason = reason();
        if (descriptor >= 0)
            ::close(descriptor);
        return saved;
    }
    // Read up to one byte past the limit, so that a file that grew since it was looked at still counts.
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0 && saved.contents.size() <= maxBytes)
        saved.contents.append(buffer, count);
    if (std::ferror(file.get()) != 0) {
        saved.reason = reason();
        saved.contents.clear();
        return saved;
    }
    if (saved.contents.size() > maxBytes) {
        saved.state = SavedFile::State::DAMAGED;
        saved.reason = "it holds more than " + std::to_string(maxBytes) + " bytes, more than the game ever writes";
        saved.contents.clear();
        return saved;
    }
    saved.state = SavedFile::State::READ;
    return saved;
}

std::string FileUtils::setAside(const std::string& path, std::string* error) const
{
    std::error_code code;
    std::string asidePath;
    for (int n = 1; asidePath.empty() || std::filesystem::symlink_status(asidePath, code).type() !=
                                             std::filesystem::file_type::not_found;
         ++n)
        asidePath = path + ".damaged-" + std::to_string(n);
    std::filesystem::rename(path, asidePath, code);
    if (code) {
        if (error != nullptr)
            *error = code.message();
        return {};
    }
    return asidePath;
}

bool FileUtils::writeStringToFile(const std::string& contents, const std::string& path, std::string* error,
                                  FolderSync sync)
{
    const std::string parent = std::filesystem::path(path).parent_path().string();
    const std::string folder = parent.empty() ? "." : parent;
    if (!holds(path, contents)) {
        std::string cause;
        if (!replaceFile(contents, path, &cause))
            return failedWrite(path, cause, error);
        unsyncedFolders_.insert(folder);
    }
    failedWrites_.erase(path);
    return sync == FolderSync::LATER || syncWrittenFolder(folder, error);
}

bool FileUtils::syncWrittenFolders(std::string* error)
{
    bool synced = true;
    for (const std::string& folder : std::set<std::string>(unsyncedFolders_))
        synced = syncWrittenFolder(folder, error) && synced;
    return synced;
}

// Compared with the file's own bytes rather than with what was last written there, so that a file
// changed or removed behind the game's back is written again.
bool FileUtils::holds(const std::string& path, const std::string& contents) const
{
    const SavedFile held = readSavedFile(path, contents.size());
    return held.state == SavedFile::State::READ && held.contents == contents;
}

bool FileUtils::replaceFile(const std::string& contents, const std::string& path, std::string* error)
{
    const std::string temporary = temporaryPath(path);
    std::FILE* file = createTemporary(temporary);
    if (file == nullptr) {
        if (error != nullptr)
            *error = reason();
        return false;
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const std::string writeReason = written ? std::string{} : reason();
    bool flushed = std::fflush(file) == 0;
    if (flushed) {
        ++writeCounts_.syncs;
        flushed = ::fsync(::fileno(file)) == 0;
    }
    const std::string flushReason = flushed ? std::string{} : reason();
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        if (error != nullptr)
            *error = !written ? writeReason : !flushed ? flushReason : reason();
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (error != nullptr)
            *error = reason();
        std::remove(temporary.c_str());
        return false;
    }
    ++writeCounts_.filesWritten;
    return true;
}

bool FileUtils::syncWrittenFolder(const std::string& folder, std::string* error)
{
    if (unsyncedFolders_.count(folder) == 0)
        return true;
    if (!syncFolder(folder, writeCounts_.syncs))
        return failedWrite(folder, "written, but the folder " + folder + " could not be synced: " + reason(), error);
    unsyncedFolders_.erase(folder);
    failedWrites_.erase(folder);
    return true;
}

bool FileUtils::failedWrite(const std::string& path, const std::string& cause, std::string* error)
{
    failedWrites_[path] = cause;
    if (error != nullptr)
        *error = cause;
    return false;
}

void FileUtils::removeStaleTemporaryFiles() const
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(writablePath_, error)) {
        const pid_t writer = temporaryWriter(entry.path().filename().string());
        if (writer == 0 || !hasEnded(writer) || !entry.is_regular_file(error))
            continue;
        if (std::filesystem::remove(entry.path(), error))
            logInfo("FileUtils: removed %s, left by a write that did not finish", escape(entry.path().string()).c_str());
        else
            log("FileUtils: cannot remove %s: %s", escape(entry.path().string()).c_str(), error.message().c_str());
    }
}

} // namespace eng
