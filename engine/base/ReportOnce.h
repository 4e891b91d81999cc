#pragma once

#include <set>
#include <string>

namespace eng {

// Keeps a failure that comes back at every try (each save of a file in a folder that cannot be written,
// say) to one log line: each cause is reported once, and again only after a try has succeeded. Owned by
// whatever makes the tries.
class ReportOnce {
public:
    // True when cause has not been reported since the last success; from here on it has been.
    [[nodiscard]] bool isNew(const std::string& cause) { return reported_.insert(cause).second; }
    void succeeded() { reported_.clear(); }

private:
    std::set<std::string> reported_;
};

} // namespace eng
