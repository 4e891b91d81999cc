#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace eng::test {

// Every state of a folder that a kill or a power cut can leave, from the steps the file utilities take in
// it while it is observed: a kill keeps every step so far; a power cut keeps every step up to the
// folder's last sync and any of the steps after it, each on its own (a rename whole or not at all). The
// contents of a temporary are kept from the step that made it, as its writer synced them. Observes from
// construction to destruction.
class CrashStates {
public:
    using Folder = std::map<std::string, std::string>;  // file name, contents

    explicit CrashStates(const std::string& folder);
    ~CrashStates();
    CrashStates(const CrashStates&) = delete;
    CrashStates& operator=(const CrashStates&) = delete;

    // The states left since the last clear, each once, in the order first met.
    const std::vector<Folder>& getStates() const { return states_; }
    void clear();
    // The folder as the steps so far have left it.
    const Folder& getCurrent() const { return current_; }
    // The contents of each rename into the name, in order.
    std::vector<std::string> renamesInto(const std::string& name) const;

    // Writes a state into an empty folder.
    static void write(const Folder& state, const std::string& folder);
    // The regular files of a folder.
    static Folder read(const std::string& folder);

private:
    // Names set to contents, or removed (nullopt), by one step.
    using Change = std::vector<std::pair<std::string, std::optional<std::string>>>;

    void take(const FileUtils::FolderStep& step);
    void keepStates();
    static void apply(const Change& change, Folder& state);
    std::string nameIn(const std::string& path) const;

    std::string folder_;  // without the final "/"
    Folder current_;
    Folder durable_;
    std::vector<Change> unsynced_;
    std::vector<std::pair<std::string, std::string>> renames_;
    std::vector<Folder> states_;
    std::set<Folder> seen_;
};

} // namespace eng::test
