/*
 * Remembers for each file whose last save failed the label of the update that first saw it fail,
 * and writes report lines from that label and the cause that the engine holds when lines is
 * called.
 */
#include "host/UnsavedFiles.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace host {

void UnsavedFiles::update(const std::string& since)
{
    const std::map<std::string, std::string>& failed = eng::FileUtils::getInstance().getFailedWrites();
    // Saved files go first, so that one failing again later gets a new label; emplace then leaves
    // a file that still fails with its first one.
    std::erase_if(since_, [&failed](const auto& entry) { return failed.count(entry.first) == 0; });
    for (const auto& entry : failed)
        since_.emplace(entry.first, since);
}

std::vector<std::string> UnsavedFiles::lines() const
{
    const std::map<std::string, std::string>& failed = eng::FileUtils::getInstance().getFailedWrites();
    std::vector<std::string> lines;
    for (const auto& [path, since] : since_) {
        const auto cause = failed.find(path);
        // A file saved after the last update has no cause any more and gets no line.
        if (cause != failed.end())
            lines.push_back(eng::escape(path) + " is not saved: every save of it since " + since +
                            " failed: " + eng::escape(cause->second));
    }
    return lines;
}

} // namespace host
