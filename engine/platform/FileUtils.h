#pragma once

#include <cstdint>
#include <functional>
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

    // Made absolute and ends with "/"; the folder and those above it that do not exist are created, each
    // synced in its parent so that a power cut cannot take the new folder away, and the folder is synced
    // once, so that the renames of a process killed before it synced them are kept. A link to a folder that
    // does not exist is not followed: it is logged with that cause. Until it is set, the folder is
    // "kelvanor" in the temporary folder, which is not created.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return writablePath_; }
    // Writes the whole file through a temporary file beside it ("<path>.tmp<process id>"), synced, a rename
    // and a sync of the folder, so a reader sees the old contents or the new ones, never a part. A file that
    // holds these bytes already is left as it is. On failure returns false and, when error is given, the
    // reason.
    [[nodiscard]] bool writeStringToFile(const std::string& contents, const std::string& path,
                                         std::string* error = nullptr);

    // moments
    // The saves asked for between openMoment and the matching closeMoment (the Director opens a moment
    // around each frame) reach the disk together as it closes: each file written once, with its last
    // contents, and two or more files of one folder all or none, through a commit record
    // (COMMIT_RECORD) that names their temporaries while they are renamed. A moment opened inside
    // another joins it.
    static constexpr const char* COMMIT_RECORD = "kelvanor.commit";
    void openMoment();
    void closeMoment();
    bool isInMoment() const { return momentDepth_ > 0; }
    // The outcome of a save: the empty text when the file holds the contents, else why it does not.
    using SaveDone = std::function<void(const std::string& error)>;
    // As writeStringToFile: at once outside a moment, as the moment closes inside one; done hears the
    // outcome then. A later save of the same path in the moment replaces the earlier one, done included.
    void saveFile(std::string contents, const std::string& path, SaveDone done);
    // At launch, before any saved file is read: the renames of a commit of the writable folder that a
    // kill or a power cut interrupted are completed and its record removed, each logged; a record that is
    // not one is set aside as "kelvanor.commit.damaged-N", and its temporaries go as stale ones do.
    void finishInterruptedCommit();
    // Removes the temporary files of the writable folder whose writing process has ended, as a write
    // killed before its rename leaves them; each removal is logged.
    void removeStaleTemporaryFiles() const;

    // What a write does to the entries of its folder, step by step: a temporary MADE (written and
    // synced), RENAMED from a path to path, REMOVED, or the folder SYNCED. For tests that replay each state
    // a kill or a power cut can leave; nothing observes them in the game.
    struct FolderStep {
        enum class Kind { MADE, RENAMED, REMOVED, SYNCED };
        Kind kind;
        std::string path;
        std::string from;  // RENAMED only
    };
    void setFolderStepObserver(std::function<void(const FolderStep&)> observer) { observer_ = std::move(observer); }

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

    struct HeldSave {
        std::string contents;
        SaveDone done;
    };
    using HeldSaves = std::map<std::string, HeldSave>;

    std::string resolve(const std::string& folder) const;
    bool makeFolder(const std::string& folder, std::string* error);
    bool holds(const std::string& path, const std::string& contents) const;
    // writeStringToFile, told whether the file holds other bytes than contents.
    bool writeFile(const std::string& contents, const std::string& path, bool changed, std::string* error);
    bool writeTemporary(const std::string& contents, const std::string& temporary, std::string* error);
    bool renameIntoPlace(const std::string& temporary, const std::string& path, std::string* error);
    bool replaceFile(const std::string& contents, const std::string& path, std::string* error);
    bool syncFolder(const std::string& folder);
    bool syncWrittenFolder(const std::string& folder, std::string* error);
    void removeTemporary(const std::string& temporary);
    // The files of one folder, written all or none; the outcome of each in errors.
    void commit(const std::string& folder, const HeldSaves& saves, std::map<std::string, std::string>& errors);
    bool stageCommit(const std::string& record, const HeldSaves& saves, std::string* error);
    bool removeEarlierRecord(const std::string& record, std::string* error);
    bool syncCommitFolder(const std::string& folder, std::string* error);
    void completeCommit(const std::string& record, const HeldSaves& saves, std::map<std::string, std::string>& errors);
    void setAsideRecord(const std::string& record, const std::string& fault);
    void removeRecord(const std::string& record);
    void writeHeldSaves(const HeldSaves& saves);
    void observe(FolderStep::Kind kind, const std::string& path, const std::string& from = {});
    // Records the failure of path; returns false.
    bool failedWrite(const std::string& path, const std::string& cause, std::string* error);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    int momentDepth_ = 0;
    HeldSaves heldSaves_;
    std::function<void(const FolderStep&)> observer_;
    std::set<std::string> unsyncedFolders_;  // renamed into since their last sync
    std::map<std::string, std::string> failedWrites_;
    WriteCounts writeCounts_;
};

} // namespace eng
