#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Files of the game: packaged resources found through ordered search paths under a resource root,
// and a writable folder for saved data.
class FileUtils {
public:
    static FileUtils& getInstance();

    // The folder relative search paths start from, made absolute; "Resources/" of the working folder by
    // default.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    // Appended after the paths already added; earlier folders are searched first. A relative folder
    // is taken under the resource root. The root itself is always searched last.
    void addSearchPath(const std::string& folder);
    void setSearchPaths(const std::vector<std::string>& folders);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path of the first search folder that holds the file; an absolute path that exists is
    // returned as it is; empty when nothing holds it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;

    // Whole contents, bytes as they are; nullopt when the file cannot be read. A bare name is looked
    // up through the search paths.
    std::optional<std::string> readFile(const std::string& path) const;
    // The same, with the empty text for a file that cannot be read.
    std::string getStringFromFile(const std::string& path) const;

    // A file the game saved, as read back: MISSING (nothing there), READ (its contents), DAMAGED (a folder,
    // a link or something else in its place, or more bytes than the game ever writes there) or UNREADABLE
    // (a file that cannot be read, for its permissions for example); reason says why for the last two. A
    // link is never read through, wherever it points.
    struct SavedFile {
        enum class State { MISSING, READ, DAMAGED, UNREADABLE };
        State state = State::MISSING;
        std::string contents;
        std::string reason;
    };
    SavedFile readSavedFile(const std::string& path, std::uintmax_t maxBytes) const;
    // Renames a damaged saved file, or whatever stands in its place, to the first free
    // "<path>.damaged-N", so that nothing is lost; the new path, or empty with the reason in error.
    std::string setAside(const std::string& path, std::string* error) const;

    // Made absolute, ends with "/", and created when it does not exist; synced once, so that the renames
    // of a process killed before it synced them are kept.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return writablePath_; }
    // When the rename of a write is made to survive a power cut: NOW syncs the folder before the write
    // returns; LATER leaves it to syncWrittenFolders, so that the files of one save share one sync.
    enum class FolderSync { NOW, LATER };
    // Writes the whole file through a temporary file beside it ("<path>.tmp<process id>"), synced, and a
    // rename, so a reader sees the old contents or the new ones, never a part. A file that holds these
    // bytes already is left as it is. On failure returns false and, when error is given, the reason.
    [[nodiscard]] bool writeStringToFile(const std::string& contents, const std::string& path,
                                         std::string* error = nullptr, FolderSync sync = FolderSync::NOW);
    // Syncs every folder that a write has renamed a file into since the folder was last synced; one that
    // cannot be synced is tried again by the next call. On failure returns false and the reason.
    [[nodiscard]] bool syncWrittenFolders(std::string* error = nullptr);
    // Removes the temporary files of the writable folder whose writing process has ended, as a write
    // killed before its rename leaves them; each removal is logged.
    void removeStaleTemporaryFiles() const;

    // The files whose last write failed, and the folders whose last sync failed, each with the cause;
    // the next write or sync of it that succeeds takes it off. So that a host can say at its end which
    // progress was not kept, though each cause is logged only once.
    const std::map<std::string, std::string>& getFailedWrites() const { return failedWrites_; }
    // Forgets them, as a new process starts; for tests.
    void forgetFailedWrites() { failedWrites_.clear(); }

    // What the writes of this process have asked of the disk, for benchmarks and tests.
    struct WriteCounts {
        long filesWritten = 0;  // files renamed into place
        long syncs = 0;         // fsync calls, of files and of folders
    };
    const WriteCounts& getWriteCounts() const { return writeCounts_; }

private:
    FileUtils();

    std::string resolve(const std::string& folder) const;
    void useWritableFolder(const std::string& folder);
    bool holds(const std::string& path, const std::string& contents) const;
    bool replaceFile(const std::string& contents, const std::string& path, std::string* error);
    bool syncWrittenFolder(const std::string& folder, std::string* error);
    // Records the failure of path; returns false.
    bool failedWrite(const std::string& path, const std::string& cause, std::string* error);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::set<std::string> unsyncedFolders_;  // renamed into since their last sync
    std::map<std::string, std::string> failedWrites_;
    WriteCounts writeCounts_;
};

} // namespace eng
