#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace eng::test {

// Runs body in a child process that file permissions hold for: run as root, the child first drops to
// the user and group "nobody" (65534). Returns what body returned (empty for success, else what went
// wrong), what it threw, or a description of how the child ended when it did not return. As nobody the
// child reaches only what that user may: a test gives it its files in a folder of makeUnprivilegedFolder.
std::string runUnprivileged(const std::function<std::string()>& body);

// Makes a new folder owned by the user that runUnprivileged runs its body as, so that the body may
// change its permissions, with mode 0755 whatever the umask. Run as root, it lies where every user can
// enter, whatever TMPDIR names: in the temporary folder when every user can enter it, else in /tmp or
// /var/tmp; otherwise the body runs as the caller, and it lies in the temporary folder. Returns its path
// ending with "/", or the empty text when none can be made; the caller removes it.
std::string makeUnprivilegedFolder();

// Copies the file or the tree of folders from to the new path to, making the folders missing on the
// way. Each folder made gets mode 0755 and each file 0644, whatever the modes of the originals (a
// checkout made under umask 077 has its files 0600), so that the user runUnprivileged runs its body as
// can read the copy. False when a copy fails.
[[nodiscard]] bool copyForUnprivileged(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace eng::test
