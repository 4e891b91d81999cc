#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

// A map from keys to engine objects that retains its values; iteration order is unspecified.
// V is a pointer to a Ref subclass.
template <class K, class V>
class Map {
public:
    Map() = default;
    Map(const Map& other) : items_(other.items_) { retainAll(); }
    Map& operator=(const Map& other)
    {
        if (this != &other) {
            Map copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    ~Map() { clear(); }

    // Replaces any value already under key; a null object is asserted and ignored.
    void insert(const K& key, V object)
    {
        ENG_ASSERT(object != nullptr, "Map::insert: object is null");
        if (object == nullptr)
            return;
        object->retain();
        auto it = items_.find(key);
        if (it != items_.end()) {
            V old = it->second;
            it->second = object;
            old->release();
            return;
        }
        items_.emplace(key, object);
    }
    // The value under key, or null.
    V at(const K& key) const
    {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return items_.count(key) != 0; }
    void erase(const K& key)
    {
        auto it = items_.find(key);
        if (it == items_.end())
            return;
        V old = it->second;
        items_.erase(it);
        old->release();
    }
    void clear()
    {
        std::unordered_map<K, V> old;
        old.swap(items_);
        for (auto& entry : old)
            entry.second->release();
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::vector<K> keys() const
    {
        std::vector<K> result;
        result.reserve(items_.size());
        for (const auto& entry : items_)
            result.push_back(entry.first);
        return result;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void retainAll()
    {
        for (auto& entry : items_)
            entry.second->retain();
    }

    std::unordered_map<K, V> items_;
};

} // namespace eng
