/*
 * Loads boolean and int values from a JSON file into a map, answers reads from the map and
 * rewrites the whole file on each set. The constructor completes the path before it loads, and
 * loading decides whether keepFile_ is set, which turns save into a no-op for the rest of the
 * object's life. Setters change the map before saving, so reads see the new value even when
 * nothing reaches the disk.
 */
#include "engine/platform/KeyValueStore.h"

#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {
namespace {

// Compared as a double: a whole number beyond int would wrap when read as one.
bool isInt(const nlohmann::json& value)
{
    // A double holds each int exactly, so the bounds are exact: 2147483647 passes and 2147483648
    // does not. The type test comes first, so 1.0 is refused although it is whole.
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

std::unique_ptr<KeyValueStore>& instance()
{
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

} // namespace

// The reference is good until destroyInstance, which deletes the store; fetch it again after that.
KeyValueStore& KeyValueStore::getInstance()
{
    if (!instance())
        instance() = std::make_unique<KeyValueStore>(FileUtils::getInstance().getWritablePath());
    return *instance();
}

void KeyValueStore::destroyInstance()
{
    instance().reset();
}

KeyValueStore::KeyValueStore(const std::string& folder)
{
    path_ = folder;
    // "save" and "save/" both give "save/UserDefault.json"; an empty folder leaves the bare file
    // name, relative to the working directory.
    if (!path_.empty() && path_.back() != '/')
        path_ += '/';
    path_ += FILE_NAME;
    load();
}

void KeyValueStore::load()
{
    const FileUtils::SavedFile saved = FileUtils::getInstance().readSavedFile(path_, MAX_FILE_BYTES);
    switch (saved.state) {
    case FileUtils::SavedFile::State::MISSING:
        // keepFile_ stays false here, so the first set creates the file.
        return;
    case FileUtils::SavedFile::State::UNREADABLE:
        keepFile_ = true;
        log("KeyValueStore: cannot read %s (%s); starting with no keys and writing nothing over it", path_.c_str(),
            saved.reason.c_str());
        return;
    case FileUtils::SavedFile::State::DAMAGED:
        setAside(saved.reason);
        return;
    case FileUtils::SavedFile::State::READ:
        break;
    }
    // The last argument turns exceptions off: bad text gives a discarded value, which is not an
    // object and so is caught by the next test.
    const nlohmann::json document = nlohmann::json::parse(saved.contents, nullptr, false);
    if (!document.is_object()) {
        setAside(document.is_discarded() ? "it is not valid JSON" : "it is not a JSON object");
        return;
    }
    // An unsuitable value costs its own key, not the others. It never enters values_, so the next
    // save leaves it out of the file.
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (isInt(value))
            values_[key] = value.get<int>();
        else
            log("KeyValueStore: %s: key %s is neither a boolean nor an int; ignored", path_.c_str(),
                quote(key).c_str());
    }
}

void KeyValueStore::setAside(const std::string& fault)
{
    std::string error;
    const std::string asidePath = FileUtils::getInstance().setAside(path_, &error);
    // An empty path means the move failed and the damaged file is still in place, so saving is
    // turned off to preserve it.
    if (asidePath.empty()) {
        keepFile_ = true;
        log("KeyValueStore: %s is damaged (%s) and cannot be moved aside (%s); starting with no keys and writing "
            "nothing over it",
            path_.c_str(), fault.c_str(), error.c_str());
        return;
    }
    log("KeyValueStore: %s is damaged (%s); kept it as %s and starting with no keys", path_.c_str(), fault.c_str(),
        asidePath.c_str());
}

void KeyValueStore::save()
{
    if (keepFile_)
        return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // Each value is written with its own type, so a boolean is stored as true, not 1, and
        // comes back as a boolean.
        if (std::holds_alternative<bool>(value))
            document[key] = std::get<bool>(value);
        else
            document[key] = std::get<int>(value);
    }
    // The outcome may come at the end of the frame, so it is reported to what outlives the store.
    FileUtils::getInstance().saveFile(document.dump(2) + "\n", path_,
                                      [failures = writeFailures_, path = path_](const std::string& error) {
                                          if (error.empty())
                                              failures->succeeded();
                                          else if (failures->isNew(error))
                                              log("KeyValueStore: cannot write %s: %s", path.c_str(), error.c_str());
                                      });
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (std::holds_alternative<bool>(it->second))
        return std::get<bool>(it->second);
    // A key holding an int reads as a boolean by being non-zero: 2 gives true, 0 gives false. The
    // default is for absent keys, not for keys of the other type.
    return std::get<int>(it->second) != 0;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (std::holds_alternative<int>(it->second))
        return std::get<int>(it->second);
    return std::get<bool>(it->second) ? 1 : 0;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value)
{
    // Assignment replaces the type too: a key that held 3 and is set to true then reads as 1
    // through getIntegerForKey.
    values_[key] = value;
    save();
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value)
{
    values_[key] = value;
    save();
}

void KeyValueStore::setValuesForKeys(const std::vector<std::pair<std::string, Value>>& values)
{
    // When a key is listed twice the later value wins.
    for (const auto& [key, value] : values)
        values_[key] = value;
    save();
}

} // namespace eng
