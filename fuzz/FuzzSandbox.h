#pragma once

#include <string>

namespace fuzz {

// The engine as the targets use it: the packaged resources under the game's search folders, and a save
// folder of the process's own, made on first use and removed when the process ends.
class FuzzSandbox {
public:
    // Empties the save folder and the log for the next input; the folder, ending with "/".
    static const std::string& freshSaveFolder();
};

} // namespace fuzz
