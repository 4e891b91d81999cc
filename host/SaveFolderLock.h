#pragma once

#include <string>
#include <sys/types.h>

namespace host {

// The advisory lock through which one host at a time plays a save folder, as every host keeps the tables
// in memory and rewrites them whole: flock on a file of the folder's own, FILE_NAME, into which the
// holder writes its process id. The kernel lets go of it when the holder's process ends, however it
// ends, so that a killed host never leaves it held. The host's main holds one for the process's life.
class SaveFolderLock {
public:
    static constexpr char FILE_NAME[] = "kelvanor.lock";

    enum class Result {
        TAKEN,        // held until the lock is destroyed
        IN_USE,       // another process holds it
        UNAVAILABLE,  // the lock file cannot be made or locked, as in a folder the host cannot write
    };

    SaveFolderLock() = default;
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // folder: a folder that exists, its path ending with "/". After IN_USE or UNAVAILABLE, problem()
    // says why in one line that names the folder (and the holder's process id when the lock file gives
    // one of a process that runs).
    [[nodiscard]] Result take(const std::string& folder);
    const std::string& problem() const { return problem_; }

private:
    // Each says why in problem_ and lets go of the lock file.
    Result unavailable(const std::string& folder, const std::string& path);
    Result inUse(const std::string& folder);
    void release();
    void writeHolder() const;
    // The process id in the lock file, or 0 when it holds none of a process that runs: it is written
    // just after the lock is taken, so that a look in between finds the last holder's.
    pid_t holder() const;

    int descriptor_ = -1;
    std::string problem_;
};

} // namespace host
