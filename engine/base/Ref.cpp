/*
 * Counts holders and deletes the object at zero; autorelease() leaves the count alone and leaves
 * one release for the pool to make later.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

void Ref::retain()
{
    ++referenceCount_;
}

void Ref::release()
{
    ENG_ASSERT(referenceCount_ > 0, "release of an object with no references");
    if (referenceCount_ == 0)
        return;
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().add(this);
    return this;
}

} // namespace eng
