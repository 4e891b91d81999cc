#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Holds the references handed over by autorelease() and releases them when the director drains it at
// the end of every frame. One pool for the process.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Ref* object);
    // Releases everything added so far, including what releases add while the pool drains.
    void drain();

    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> objects_;
};

} // namespace eng
