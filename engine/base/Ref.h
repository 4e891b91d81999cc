#pragma once

#include <utility>

namespace eng {

// Intrusive reference count shared by every engine object. A new object holds one reference; it is
// destroyed when the last holder releases it. autorelease() hands that first reference to the frame's
// pool, so an object nobody retains dies at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain();
    void release();
    Ref* autorelease();

    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// The create() pattern: allocate, init(), autorelease; null when init() fails.
template <class T, class... Args>
T* createObject(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same for an init with another name: autoreleases object when initialised, else deletes it.
template <class T>
T* autoreleaseIfInitialised(T* object, bool initialised)
{
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
