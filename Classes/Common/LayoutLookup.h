#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

// Finding the nodes a class needs in the layout it loaded, with one log line per miss, so that a
// damaged layout is named in the log instead of crashing the screen that reads it.
namespace Vantor::LayoutLookup {

// The direct child of parent named name, as T; null, logged with the layout's file name, when parent
// is null or has no such child of kind T.
template <class T>
T* child(const eng::Node* parent, const std::string& name, const std::string& layoutName)
{
    T* found = parent != nullptr ? parent->getChildByName<T*>(name) : nullptr;
    if (found == nullptr)
        eng::log("%s: no node \"%s\" of the expected kind under \"%s\"", layoutName.c_str(), name.c_str(),
                 parent != nullptr ? parent->getName().c_str() : "(no parent)");
    return found;
}

} // namespace Vantor::LayoutLookup
