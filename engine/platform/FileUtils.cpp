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

// The folder a path is in; "." for a bare name.
std::string folderOf(const std::string& path)
{
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// The commit record: its first line, then one line per temporary ("<name>.tmp<process id>"), then its
// last line.
constexpr char RECORD_HEADER[] = "kelvanor commit";
constexpr char RECORD_END[] = "end";
// A record names a handful of files; one larger than this was not written by a commit.
constexpr std::uintmax_t MAX_RECORD_BYTES = 64 * 1024;

// The save folder's own files, the commit record and the host's lock, are named "kelvanor.<kind>", and
// no commit writes them.
constexpr char OWN_FILE_PREFIX[] = "kelvanor.";

// The temporaries a record names, or nullopt when it is not a commit record: each a bare temporary's
// name of a file other than the folder's own.
std::optional<std::vector<std::string>> recordedTemporaries(const std::string& contents)
{
    std::vector<std::string> lines;
    std::istringstream stream(contents);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    if (contents.empty() || contents.back() != '\n' || lines.size() < 3 || lines.front() != RECORD_HEADER ||
        lines.back() != RECORD_END)
        return std::nullopt;
    std::vector<std::string> temporaries(lines.begin() + 1, lines.end() - 1);
    for (const std::string& name : temporaries) {
        if (name.find('/') != std::string::npos || temporaryWriter(name) == 0 || name.starts_with(OWN_FILE_PREFIX))
            return std::nullopt;
    }
    return temporaries;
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
    // Hosts set their own folder; until then saves go to the temporary folder (/tmp when TMPDIR is unusable),
    // which is made only when a host sets it.
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    writablePath_ = withSlash((error ? std::filesystem::path("/tmp") : temporary).string() + "/kelvanor");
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
    // Absolute, so that saved files are read back from here and never looked up as resources.
    std::error_code error;
    writablePath_ = withSlash(std::filesystem::absolute(folder, error).string());
    std::string cause;
    if (!makeFolder(writablePath_, &cause)) {
        log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(), cause.c_str());
        return;
    }
    // A process killed between a rename and its folder's sync left that rename to the kernel's writeback,
    // and a save that finds those bytes in place writes and syncs nothing: the folder is synced once as it
    // is set, so that whatever a player saw there is kept. A sync that fails is the next save's to retry.
    const std::string synced = folderOf(writablePath_);
    unsyncedFolders_.insert(synced);
    syncWrittenFolder(synced, nullptr);
}

// A new folder is kept through a power cut only once the folder that holds it is synced: each one made
// here is synced in its parent, from the first that did not exist. A link to nowhere on the way is named
// as the cause, never made into a folder through.
bool FileUtils::makeFolder(const std::string& folder, std::string* error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    std::vector<fs::path> missing;
    fs::path existing = fs::path(folder).parent_path();
    // A path that could not be made absolute (the working folder gone) runs out before anything exists.
    for (; !existing.empty() && fs::symlink_status(existing, code).type() == fs::file_type::not_found;
         existing = existing.parent_path())
        missing.push_back(existing);
    const bool linkToNowhere = fs::is_symlink(fs::symlink_status(existing, code)) &&
                               fs::status(existing, code).type() == fs::file_type::not_found;
    if (linkToNowhere) {
        *error = existing.string() + " is a link to " + fs::read_symlink(existing, code).string() +
                 ", a folder that does not exist";
        return false;
    }
    fs::create_directories(folder, code);
    if (code) {
        *error = code.message();
        return false;
    }
    for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
        unsyncedFolders_.insert(made->parent_path().string());
        syncWrittenFolder(made->parent_path().string(), nullptr);
    }
    return true;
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

bool FileUtils::writeStringToFile(const std::string& contents, const std::string& path, std::string* error)
{
    return writeFile(contents, path, !holds(path, contents), error);
}

bool FileUtils::writeFile(const std::string& contents, const std::string& path, bool changed, std::string* error)
{
    const std::string folder = folderOf(path);
    if (changed) {
        std::string cause;
        if (!replaceFile(contents, path, &cause))
            return failedWrite(path, cause, error);
        unsyncedFolders_.insert(folder);
    }
    failedWrites_.erase(path);
    return syncWrittenFolder(folder, error);
}

// moments

void FileUtils::openMoment()
{
    ++momentDepth_;
}

void FileUtils::closeMoment()
{
    ENG_ASSERT(momentDepth_ > 0, "closeMoment: no moment is open");
    if (momentDepth_ == 0 || --momentDepth_ > 0)
        return;
    HeldSaves saves;
    saves.swap(heldSaves_);
    writeHeldSaves(saves);
}

void FileUtils::saveFile(std::string contents, const std::string& path, SaveDone done)
{
    if (momentDepth_ > 0) {
        heldSaves_[path] = HeldSave{std::move(contents), std::move(done)};
        return;
    }
    std::string error;
    done(writeStringToFile(contents, path, &error) ? std::string{} : error);
}

// The files of a folder that change are committed together when there are two or more of them; any
// other is written as on its own.
void FileUtils::writeHeldSaves(const HeldSaves& saves)
{
    std::map<std::string, HeldSaves> changedByFolder;
    for (const auto& [path, save] : saves) {
        if (!holds(path, save.contents))
            changedByFolder[folderOf(path)].insert({path, save});
    }
    std::map<std::string, std::string> committed;  // the outcome of each file of a commit
    for (const auto& [folder, changed] : changedByFolder) {
        if (changed.size() > 1)
            commit(folder, changed, committed);
    }
    for (const auto& [path, save] : saves) {
        const auto outcome = committed.find(path);
        std::string error;
        if (outcome != committed.end())
            error = outcome->second;
        else if (writeFile(save.contents, path, changedByFolder[folderOf(path)].count(path) != 0, &error))
            error.clear();
        save.done(error);
    }
}

void FileUtils::commit(const std::string& folder, const HeldSaves& saves, std::map<std::string, std::string>& errors)
{
    const std::string record = folder + "/" + COMMIT_RECORD;
    std::string cause;
    if (stageCommit(record, saves, &cause)) {
        completeCommit(record, saves, errors);
        return;
    }
    for (const auto& entry : saves)
        failedWrite(entry.first, cause, &errors[entry.first]);
}

// Up to the point from which a commit is completed, by this process or by the next launch: every
// temporary written and synced, their entries synced in the folder, and the record naming them in place
// and synced. On a failure nothing of it is left, and the files keep their old contents.
bool FileUtils::stageCommit(const std::string& record, const HeldSaves& saves, std::string* error)
{
    const std::string folder = folderOf(record);
    if (!removeEarlierRecord(record, error))
        return false;
    std::vector<std::string> made;
    std::string names = std::string(RECORD_HEADER) + "\n";
    bool staged = true;
    for (auto save = saves.begin(); staged && save != saves.end(); ++save) {
        const std::string temporary = temporaryPath(save->first);
        staged = writeTemporary(save->second.contents, temporary, error);
        if (staged)
            made.push_back(temporary);
        names += std::filesystem::path(temporary).filename().string() + "\n";
    }
    const std::string recordTemporary = temporaryPath(record);
    staged = staged && writeTemporary(names + RECORD_END + "\n", recordTemporary, error);
    if (staged)
        made.push_back(recordTemporary);
    staged = staged && syncCommitFolder(folder, error) && renameIntoPlace(recordTemporary, record, error);
    if (staged && syncCommitFolder(folder, error))
        return true;
    if (staged)
        made.push_back(record);
    for (const std::string& path : made)
        removeTemporary(path);
    return false;
}

// A record still in place, left by an earlier commit of this process whose folder could not be synced
// or whose record could not be removed, names temporaries by the names this commit writes: it goes
// first, the renames it names synced before its removal and the removal synced before anything is
// written, so that it never completes a part of this commit.
bool FileUtils::removeEarlierRecord(const std::string& record, std::string* error)
{
    std::error_code code;
    if (std::filesystem::symlink_status(record, code).type() == std::filesystem::file_type::not_found)
        return true;
    const std::string folder = folderOf(record);
    if (!syncCommitFolder(folder, error))
        return false;
    if (::unlink(record.c_str()) != 0) {
        *error = "the earlier " + record + " cannot be removed: " + reason();
        return false;
    }
    observe(FolderStep::Kind::REMOVED, record);
    return syncCommitFolder(folder, error);
}

bool FileUtils::syncCommitFolder(const std::string& folder, std::string* error)
{
    if (syncFolder(folder))
        return true;
    *error = "the folder " + folder + " could not be synced: " + reason();
    return false;
}

// Each temporary renamed into place, the folder synced, then the record removed. Should the sync fail,
// the record stays for the next launch to complete, or for the next commit to remove once synced.
void FileUtils::completeCommit(const std::string& record, const HeldSaves& saves,
                               std::map<std::string, std::string>& errors)
{
    const std::string folder = folderOf(record);
    for (const auto& entry : saves) {
        const std::string temporary = temporaryPath(entry.first);
        std::string& error = errors[entry.first];
        if (!renameIntoPlace(temporary, entry.first, &error)) {
            removeTemporary(temporary);
            failedWrite(entry.first, error, nullptr);
            continue;
        }
        ++writeCounts_.filesWritten;
        failedWrites_.erase(entry.first);
    }
    unsyncedFolders_.insert(folder);
    std::string syncError;
    if (!syncWrittenFolder(folder, &syncError)) {
        for (const auto& entry : saves) {
            if (errors[entry.first].empty())
                errors[entry.first] = syncError;
        }
        return;
    }
    removeRecord(record);
}

void FileUtils::finishInterruptedCommit()
{
    const std::string record = writablePath_ + COMMIT_RECORD;
    const SavedFile saved = readSavedFile(record, MAX_RECORD_BYTES);
    if (saved.state == SavedFile::State::MISSING)
        return;
    const std::optional<std::vector<std::string>> temporaries =
        saved.state == SavedFile::State::READ ? recordedTemporaries(saved.contents) : std::nullopt;
    if (!temporaries) {
        setAsideRecord(record, saved.state == SavedFile::State::READ ? "it is not a commit record" : saved.reason);
        return;
    }
    for (const std::string& name : *temporaries) {
        const std::string temporary = writablePath_ + name;
        const std::string path = writablePath_ + name.substr(0, name.rfind(TEMPORARY_MARK));
        std::error_code code;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary, code)))
            continue;  // renamed before the interruption
        std::string error;
        if (renameIntoPlace(temporary, path, &error))
            logInfo("FileUtils: finished the interrupted save of %s", escape(path).c_str());
        else
            log("FileUtils: cannot finish the interrupted save of %s: %s", escape(path).c_str(), error.c_str());
    }
    unsyncedFolders_.insert(folderOf(record));
    if (syncWrittenFolder(folderOf(record), nullptr))
        removeRecord(record);
}

void FileUtils::setAsideRecord(const std::string& record, const std::string& fault)
{
    std::string error;
    const std::string asidePath = setAside(record, &error);
    if (asidePath.empty())
        log("FileUtils: %s is damaged (%s) and cannot be moved aside (%s)", escape(record).c_str(), fault.c_str(),
            error.c_str());
    else
        log("FileUtils: %s is damaged (%s); kept it as %s", escape(record).c_str(), fault.c_str(),
            escape(asidePath).c_str());
}

// Once the renames it names are synced; its removal is synced too, so that no later temporary of the
// same name passes for one of its commit.
void FileUtils::removeRecord(const std::string& record)
{
    if (::unlink(record.c_str()) != 0) {
        log("FileUtils: cannot remove %s: %s", escape(record).c_str(), reason().c_str());
        return;
    }
    observe(FolderStep::Kind::REMOVED, record);
    unsyncedFolders_.insert(folderOf(record));
    syncWrittenFolder(folderOf(record), nullptr);
}

// Compared with the file's own bytes rather than with what was last written there, so that a file
// changed or removed behind the game's back is written again.
bool FileUtils::holds(const std::string& path, const std::string& contents) const
{
    const SavedFile held = readSavedFile(path, contents.size());
    return held.state == SavedFile::State::READ && held.contents == contents;
}

// A temporary of the contents, written, synced and closed; on failure nothing is left of it.
bool FileUtils::writeTemporary(const std::string& contents, const std::string& temporary, std::string* error)
{
    std::FILE* file = createTemporary(temporary);
    if (file == nullptr) {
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
        *error = !written ? writeReason : !flushed ? flushReason : reason();
        std::remove(temporary.c_str());
        return false;
    }
    observe(FolderStep::Kind::MADE, temporary);
    return true;
}

bool FileUtils::renameIntoPlace(const std::string& temporary, const std::string& path, std::string* error)
{
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        *error = reason();
        return false;
    }
    observe(FolderStep::Kind::RENAMED, path, temporary);
    return true;
}

bool FileUtils::replaceFile(const std::string& contents, const std::string& path, std::string* error)
{
    const std::string temporary = temporaryPath(path);
    if (!writeTemporary(contents, temporary, error))
        return false;
    if (!renameIntoPlace(temporary, path, error)) {
        removeTemporary(temporary);
        return false;
    }
    ++writeCounts_.filesWritten;
    return true;
}

void FileUtils::removeTemporary(const std::string& temporary)
{
    if (std::remove(temporary.c_str()) == 0)
        observe(FolderStep::Kind::REMOVED, temporary);
}

// Makes the renames in the folder survive a power cut. A folder that is gone and a file system that
// cannot sync a folder (EINVAL) have nothing to sync; on failure errno says why.
bool FileUtils::syncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT;
    ++writeCounts_.syncs;
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(descriptor);
    errno = syncError;
    if (synced)
        observe(FolderStep::Kind::SYNCED, folder);
    return synced;
}

bool FileUtils::syncWrittenFolder(const std::string& folder, std::string* error)
{
    if (unsyncedFolders_.count(folder) == 0)
        return true;
    if (!syncFolder(folder))
        return failedWrite(folder, "written, but the folder " + folder + " could not be synced: " + reason(), error);
    unsyncedFolders_.erase(folder);
    failedWrites_.erase(folder);
    return true;
}

void FileUtils::observe(FolderStep::Kind kind, const std::string& path, const std::string& from)
{
    if (observer_)
        observer_(FolderStep{kind, path, from});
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
