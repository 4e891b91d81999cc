#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string reason()
{
    return std::strerror(errno);
}

} // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils fileUtils;
    return fileUtils;
}

FileUtils::FileUtils()
{
    setResourceRoot("Resources");
    // Hosts set their own folder; until then saves go to the temporary folder (/tmp when TMPDIR is unusable).
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    setWritablePath((error ? std::filesystem::path("/tmp") : temporary).string() + "/kelvanor");
}

void FileUtils::setResourceRoot(const std::string& folder)
{
    // Absolute, because a path that does not start with "/" is read as a bare name to look up.
    std::error_code error;
    resourceRoot_ = withSlash(std::filesystem::absolute(folder, error).string());
}

std::string FileUtils::resolve(const std::string& folder) const
{
    if (!folder.empty() && folder.front() == '/')
        return withSlash(folder);
    return resourceRoot_ + withSlash(folder);
}

void FileUtils::addSearchPath(const std::string& folder)
{
    searchPaths_.push_back(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    searchPaths_ = folders;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return {};
    if (filename.front() == '/')
        return isFileExist(filename) ? filename : std::string{};
    for (const std::string& folder : searchPaths_) {
        const std::string candidate = resolve(folder) + filename;
        if (isFileExist(candidate))
            return candidate;
    }
    const std::string atRoot = resourceRoot_ + filename;
    return isFileExist(atRoot) ? atRoot : std::string{};
}

bool FileUtils::isFileExist(const std::string& path) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) const
{
    const std::string fullPath = path.empty() || path.front() == '/' ? path : fullPathForFilename(path);
    if (fullPath.empty())
        return std::nullopt;
    std::ifstream stream(fullPath, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    if (stream.bad())
        return std::nullopt;
    return contents.str();
}

std::string FileUtils::getStringFromFile(const std::string& path) const
{
    return readFile(path).value_or(std::string{});
}

void FileUtils::setWritablePath(const std::string& folder)
{
    // Absolute, so that saved files are read back from here and never looked up as resources.
    std::error_code error;
    writablePath_ = withSlash(std::filesystem::absolute(folder, error).string());
    std::filesystem::create_directories(writablePath_, error);
    if (error)
        log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(), error.message().c_str());
}

bool FileUtils::writeStringToFile(const std::string& contents, const std::string& path, std::string* error) const
{
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        if (error != nullptr)
            *error = reason();
        return false;
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const std::string writeReason = written ? std::string{} : reason();
    const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const std::string flushReason = flushed ? std::string{} : reason();
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed || !closed) {
        if (error != nullptr)
            *error = !written ? writeReason : !flushed ? flushReason : reason();
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (error != nullptr)
            *error = reason();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace eng
