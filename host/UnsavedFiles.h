#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

// Follows through a session the saved files whose last save failed (FileUtils::getFailedWrites), so
// that its end can say which progress was not kept, since which command and why, where the log told
// each cause only once. One per session.
class UnsavedFiles {
public:
    // Notes the files failing now, each as failing since `since` when it was not already; drops those
    // saved since the last update.
    void update(const std::string& since);
    // One line a file failing at the last update:
    // "<path> is not saved: every save of it since <since> failed: <cause>".
    std::vector<std::string> lines() const;

private:
    std::map<std::string, std::string> since_;  // path: since when its saves fail
};

} // namespace host
