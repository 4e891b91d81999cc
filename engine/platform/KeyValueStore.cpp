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
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

std::unique_ptr<KeyValueStore>& instance()
{
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

} // namespace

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
    if (!path_.empty() && path_.back() != '/')
        path_ += '/';
    path_ += FILE_NAME;
    load();
}

void KeyValueStore::load()
{
    const FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path_))
        return;
    const std::optional<std::string> text = files.readFile(path_);
    const nlohmann::json document = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!document.is_object()) {
        log("KeyValueStore: %s is damaged; starting with no keys", path_.c_str());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean())
            values_[key] = value.get<bool>();
        else if (isInt(value))
            values_[key] = value.get<int>();
        else
            log("KeyValueStore: %s: key %s is neither a boolean nor an int; ignored", path_.c_str(), key.c_str());
    }
}

void KeyValueStore::save() const
{
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<bool>(value))
            document[key] = std::get<bool>(value);
        else
            document[key] = std::get<int>(value);
    }
    std::string error;
    if (!FileUtils::getInstance().writeStringToFile(document.dump(2) + "\n", path_, &error))
        log("KeyValueStore: cannot write %s: %s", path_.c_str(), error.c_str());
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const
{
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (std::holds_alternative<bool>(it->second))
        return std::get<bool>(it->second);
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
    values_[key] = value;
    save();
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value)
{
    values_[key] = value;
    save();
}

} // namespace eng
