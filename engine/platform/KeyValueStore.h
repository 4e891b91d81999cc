#pragma once

#include <map>
#include <string>
#include <variant>

namespace eng {

// Booleans and integers by key, kept in "UserDefault.json" in a folder. Every write rewrites the file
// at once, atomically. A key never written reads as the default given (false or 0 unless said).
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "UserDefault.json";

    // The store of the writable folder, opened on first use.
    static KeyValueStore& getInstance();
    // Forgets the store in memory; the next getInstance() reads the file again, as after a restart.
    static void destroyInstance();

    // Reads folder/UserDefault.json; a missing file is an empty store, a damaged one is logged and
    // read as empty.
    explicit KeyValueStore(const std::string& folder);

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    const std::string& getFilePath() const { return path_; }

private:
    void load();
    void save() const;

    std::string path_;
    std::map<std::string, std::variant<bool, int>> values_;
};

} // namespace eng
