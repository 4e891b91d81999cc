/*
 * Stores a function at creation and calls it whenever InstantAction::update brings the action to
 * its end.
 */
#include "engine/action/CallFunc.h"

#include <utility>

#include "engine/base/Log.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function)
{
    auto* action = new CallFunc();
    return autoreleaseIfInitialised(action, action->init(std::move(function)));
}

bool CallFunc::init(std::function<void()> function)
{
    // Refused here because calling an empty std::function in execute() would throw
    // std::bad_function_call.
    if (!function) {
        log("CallFunc::create: empty function");
        return false;
    }
    function_ = std::move(function);
    return initInstant();
}

void CallFunc::execute()
{
    function_();
}

} // namespace eng
