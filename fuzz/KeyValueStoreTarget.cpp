/*
 * Writes the input as the store's file, reads two keys, writes a third, then opens a second store
 * on the same folder to compare. Whether the file should have been set aside is decided by
 * isStore, which judges the input on its own with the JSON library.
 */
#include "fuzz/FuzzTargets.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "fuzz/FuzzSandbox.h"

namespace fuzz {
namespace {

// What the store must take as its file: a JSON object of a size the game can write.
bool isStore(std::string_view input)
{
    if (input.size() > eng::KeyValueStore::MAX_FILE_BYTES)
        return false;
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object;
    // a valid array or number is refused as well.
    const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
    return document.is_object();
}

} // namespace

std::string keyValueStore(std::string_view input)
{
    const std::string& folder = FuzzSandbox::freshSaveFolder();
    const std::string path = folder + eng::KeyValueStore::FILE_NAME;
    std::ofstream(path, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));

    eng::KeyValueStore store(folder);
    const int bgm = store.getIntegerForKey("bgm", -1);
    const bool line = store.getBoolForKey("line");
    // Must come before the look at the copy set aside, which is promised only after the first
    // write.
    store.setIntegerForKey("se", 1);

    const std::string asideText = eng::FileUtils::getInstance().getStringFromFile(path + ".damaged-1");
    if (isStore(input) && !asideText.empty())
        return "a good store's file is set aside";
    if (!isStore(input) && asideText != input)
        return "a damaged store's file is not kept byte for byte beside the store after a write";
    const eng::KeyValueStore again(folder);
    if (again.getIntegerForKey("se") != 1 || again.getIntegerForKey("bgm", -1) != bgm ||
        again.getBoolForKey("line") != line)
        return "the keys read do not survive a write";
    return {};
}

} // namespace fuzz
