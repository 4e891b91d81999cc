#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/Application.h"

namespace host {

// The defaults the host takes from where it runs: the environment variables and the program's own
// location. No path of the machine that built it is compiled in, so an installed or moved host finds
// its resources wherever it lies.
class HostEnvironment {
public:
    // Looks a variable up; null when it is not set.
    using Lookup = std::function<const char*(const char*)>;

    // Reads the process's environment; the program is the running one.
    HostEnvironment();
    // program: the path of the host's own file
    explicit HostEnvironment(Lookup lookup, std::filesystem::path program = runningProgram());

    // $XDG_DATA_HOME/kelvanor when that is an absolute path, else $HOME/.local/share/kelvanor.
    std::string saveFolder() const;
    // From the first of LC_ALL, LC_MESSAGES and LANG that is set: "ja_JP.UTF-8" gives "ja"; the C and
    // POSIX locales and an unset one give "en".
    std::string languageCode() const;
    // "Resources" beside the program (a build folder links the source tree's there), else the installed
    // data folder taken from the program's folder ("../share/kelvanor/Resources" by default); empty when
    // neither is a folder.
    std::string packagedResourceFolder() const;

    // "ja" Japanese, "en" English, "ko" Korean, "zh" Chinese, "fr" French, "de" German, "es" Spanish,
    // any other code OTHER; a locale name such as "ko_KR.UTF-8" counts by its language.
    static eng::LanguageType languageType(const std::string& code);

private:
    // The file of the running process; empty when it cannot be told.
    static std::filesystem::path runningProgram();
    std::string variable(const char* name) const;

    Lookup lookup_;
    std::filesystem::path program_;
};

} // namespace host
