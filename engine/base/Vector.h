#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

// An ordered list of engine objects that retains what it holds and releases what leaves it, so that
// popping the last holder of an object destroys it at once. T is a pointer to a Ref subclass. A null
// object or an index out of range is asserted and ignored; a read then gives null.
template <class T>
class Vector {
public:
    Vector() = default;
    Vector(const Vector& other) : items_(other.items_) { retainAll(); }
    Vector(Vector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            clear();
            items_.swap(other.items_);
        }
        return *this;
    }
    ~Vector() { clear(); }

    void pushBack(T object)
    {
        ENG_ASSERT(object != nullptr, "Vector::pushBack: object is null");
        if (object == nullptr)
            return;
        object->retain();
        items_.push_back(object);
    }
    void insert(size_t index, T object)
    {
        ENG_ASSERT(object != nullptr && index <= items_.size(), "Vector::insert: null object or index out of range");
        if (object == nullptr || index > items_.size())
            return;
        object->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Releases the last element; when that was its last holder it is destroyed before this returns.
    void popBack()
    {
        if (items_.empty())
            return;
        T last = items_.back();
        items_.pop_back();
        last->release();
    }
    void erase(size_t index)
    {
        if (!inRange(index, "Vector::erase: index out of range"))
            return;
        T object = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    // Removes the first occurrence; does nothing when absent.
    void eraseObject(T object)
    {
        auto it = std::find(items_.begin(), items_.end(), object);
        if (it == items_.end())
            return;
        items_.erase(it);
        object->release();
    }
    void replace(size_t index, T object)
    {
        ENG_ASSERT(object != nullptr, "Vector::replace: object is null");
        if (object == nullptr || !inRange(index, "Vector::replace: index out of range"))
            return;
        object->retain();
        std::swap(items_[index], object);
        object->release();
    }
    void clear()
    {
        std::vector<T> old;
        old.swap(items_);
        for (T object : old)
            object->release();
    }
    void swap(Vector& other) noexcept { items_.swap(other.items_); }

    T at(size_t index) const { return inRange(index, "Vector::at: index out of range") ? items_[index] : nullptr; }
    T front() const { return at(0); }
    T back() const { return at(items_.size() - 1); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(T object) const { return std::find(items_.begin(), items_.end(), object) != items_.end(); }
    // Index of the first occurrence, or -1.
    long getIndex(T object) const
    {
        auto it = std::find(items_.begin(), items_.end(), object);
        return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto rbegin() const { return items_.rbegin(); }
    auto rend() const { return items_.rend(); }

    // Reorders without touching reference counts.
    template <class Compare>
    void stableSort(Compare compare) { std::stable_sort(items_.begin(), items_.end(), compare); }

private:
    bool inRange(size_t index, const char* message) const
    {
        ENG_ASSERT(index < items_.size(), message);
        return index < items_.size();
    }
    void retainAll()
    {
        for (T object : items_)
            object->retain();
    }

    std::vector<T> items_;
};

} // namespace eng
