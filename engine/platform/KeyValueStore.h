#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/ReportOnce.h"

namespace eng {

// Booleans and integers by key, kept in "UserDefault.json" in a folder. Every write rewrites the file
// atomically, at once or at the end of the moment that asks (FileUtils::saveFile). A key never written
// reads as the default given (false or 0 unless said). A write that fails is logged once for its cause,
// and again only after a write has succeeded.
class KeyValueStore {
public:
    using Value = std::variant<bool, int>;

    static constexpr const char* FILE_NAME = "UserDefault.json";
    // The game keeps a handful of keys in a few hundred bytes; a file past this was not written by it.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64 * 1024;

    // The store of the writable folder, opened on first use.
    static KeyValueStore& getInstance();
    // Forgets the store in memory; the next getInstance() reads the file again, as after a restart.
    static void destroyInstance();

    // Reads folder/UserDefault.json; a missing file is an empty store. A damaged one (not a JSON object,
    // too large, a folder in its place) is logged and set aside as "UserDefault.json.damaged-N", and
    // the store starts with no keys. One that cannot be read for another cause (its permissions, say)
    // is logged with that cause, and the store starts with no keys but never writes over the file.
    explicit KeyValueStore(const std::string& folder);

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // Sets the values in order with one write of the file, so that they land together or not at all.
    void setValuesForKeys(const std::vector<std::pair<std::string, Value>>& values);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    const std::string& getFilePath() const { return path_; }

private:
    void load();
    void setAside(const std::string& fault);
    void save();

    std::string path_;
    std::map<std::string, Value> values_;
    bool keepFile_ = false;  // the file could not be read or moved aside: never written over
    std::shared_ptr<ReportOnce> writeFailures_ = std::make_shared<ReportOnce>();
};

} // namespace eng
