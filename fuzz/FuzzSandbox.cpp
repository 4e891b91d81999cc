/*
 * Gives each fuzz input a fresh start. The first call sets the resource root, the search paths and
 * a writable folder; every call then empties that folder, drops the key-value store's instance and
 * clears the log.
 */
#include "fuzz/FuzzSandbox.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "Constants/Constants.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"

namespace fuzz {
namespace {

std::string makeSaveFolder()
{
    std::error_code error;
    // The process id keeps fuzzers that run side by side out of each other's folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path(error) / ("kelvanor-fuzz-" + std::to_string(::getpid()));
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(KELVANOR_RESOURCE_ROOT);
    files.setSearchPaths({Constants::SearchPath::LIST.begin(), Constants::SearchPath::LIST.end()});
    files.setWritablePath(folder.string());
    // atexit takes a plain function, so the lambda captures nothing and asks for the path again.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(eng::FileUtils::getInstance().getWritablePath(), ignored);
    });
    return files.getWritablePath();
}

} // namespace

const std::string& FuzzSandbox::freshSaveFolder()
{
    static const std::string folder = makeSaveFolder();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    eng::KeyValueStore::destroyInstance();
    eng::Log::clear();
    return folder;
}

} // namespace fuzz
