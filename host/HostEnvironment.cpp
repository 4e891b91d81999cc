/*
 * Works out the host's default folders and language from two inputs, a variable lookup and the
 * program's path, which a caller can replace through the second constructor. Variables are looked
 * up anew at each call, and an unset one counts the same as an empty one.
 */
#include "host/HostEnvironment.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace host {
namespace {

// The language part of a locale name: "ja_JP.UTF-8" and "ja-JP" give "ja".
std::string languagePart(const std::string& locale)
{
    // Without a separator find_first_of gives npos and substr keeps the whole name, so "ja" stays
    // "ja", while "C.UTF-8" is cut to "C" and lowered to "c".
    std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

std::string homeFolder(const std::string& home)
{
    if (!home.empty())
        return home;
    // With HOME unset or empty the user database names the folder; a user without an entry there
    // gets the current folder.
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : ".";
}

bool isFolder(const std::filesystem::path& path)
{
    // With the error_code overload a path that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

HostEnvironment::HostEnvironment()
    : HostEnvironment([](const char* name) -> const char* { return std::getenv(name); })
{
}

HostEnvironment::HostEnvironment(Lookup lookup, std::filesystem::path program)
    : lookup_(std::move(lookup))
    , program_(std::move(program))
{
}

std::string HostEnvironment::saveFolder() const
{
    const std::string dataHome = variable("XDG_DATA_HOME");
    // A relative value is passed over, as it would move the saves with the current directory.
    if (!dataHome.empty() && dataHome.front() == '/')
        return (std::filesystem::path(dataHome) / "kelvanor").string();
    return (std::filesystem::path(homeFolder(variable("HOME"))) / ".local/share/kelvanor").string();
}

std::string HostEnvironment::languageCode() const
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty())
            continue;
        const std::string code = languagePart(locale);
        // The first variable that is not empty decides, even when it names no language: LC_ALL=C
        // with LANG=ja_JP.UTF-8 gives "en".
        return code.empty() || code == "c" || code == "posix" ? "en" : code;
    }
    return "en";
}

std::string HostEnvironment::packagedResourceFolder() const
{
    if (program_.empty())
        return "";
    const std::filesystem::path folder = program_.parent_path();
    // The ".." is resolved in the text alone: "../share/x" taken from /opt/bin gives /opt/share/x.
    for (const std::filesystem::path& candidate :
         {folder / "Resources", (folder / KELVANOR_INSTALLED_RESOURCES).lexically_normal()}) {
        if (isFolder(candidate))
            return candidate.string();
    }
    return "";
}

eng::LanguageType HostEnvironment::languageType(const std::string& code)
{
    const std::string language = languagePart(code);
    if (language == "ja")
        return eng::LanguageType::JAPANESE;
    if (language == "en")
        return eng::LanguageType::ENGLISH;
    if (language == "ko")
        return eng::LanguageType::KOREAN;
    if (language == "zh")
        return eng::LanguageType::CHINESE;
    if (language == "fr")
        return eng::LanguageType::FRENCH;
    if (language == "de")
        return eng::LanguageType::GERMAN;
    if (language == "es")
        return eng::LanguageType::SPANISH;
    return eng::LanguageType::OTHER;
}

std::filesystem::path HostEnvironment::runningProgram()
{
    std::error_code error;
    // The link is Linux's own; where it cannot be read, the empty path makes
    // packagedResourceFolder return the empty text.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

std::string HostEnvironment::variable(const char* name) const
{
    // A std::string must not be built from null, so an unset variable becomes the empty text here.
    const char* value = lookup_(name);
    return value != nullptr ? value : "";
}

} // namespace host
