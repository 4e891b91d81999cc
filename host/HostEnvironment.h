#pragma once

#include <functional>
#include <string>

#include "engine/platform/Application.h"

namespace host {

// The defaults the host takes from where it runs: the environment variables, the program's own
// location and the source tree it was built from.
class HostEnvironment {
public:
    // Looks a variable up; null when it is not set.
    using Lookup = std::function<const char*(const char*)>;

    // Reads the process's environment.
    HostEnvironment();
    explicit HostEnvironment(Lookup lookup);

    // $XDG_DATA_HOME/kelvanor when that is an absolute path, else $HOME/.local/share/kelvanor.
    std::string saveFolder() const;
    // From the first of LC_ALL, LC_MESSAGES and LANG that is set: "ja_JP.UTF-8" gives "ja"; the C and
    // POSIX locales and an unset one give "en".
    std::string languageCode() const;
    // "Resources" beside the program when it is there, else the source tree's; empty when neither is.
    static std::string packagedResourceFolder();

    // "ja" Japanese, "en" English, "ko" Korean, "zh" Chinese, "fr" French, "de" German, "es" Spanish,
    // any other code OTHER; a locale name such as "ko_KR.UTF-8" counts by its language.
    static eng::LanguageType languageType(const std::string& code);

private:
    std::string variable(const char* name) const;

    Lookup lookup_;
};

} // namespace host
