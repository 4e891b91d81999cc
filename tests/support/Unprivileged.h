#pragma once

#include <functional>
#include <string>

namespace eng::test {

// Runs body in a child process that file permissions hold for: run as root, the child first drops to
// the user and group "nobody" (65534). Returns what body returned (empty for success, else what went
// wrong), what it threw, or a description of how the child ended when it did not return. As nobody the
// child reaches only what every user may read: a test gives it its files in the test's own folder (see
// EngineTest), never under the source tree, which may lie in a folder only its owner can enter.
std::string runUnprivileged(const std::function<std::string()>& body);
// Makes folder the user's that runUnprivileged runs its body as, so that the body can change the
// folder's permissions; false when it cannot.
[[nodiscard]] bool giveToUnprivileged(const std::string& folder);

} // namespace eng::test
