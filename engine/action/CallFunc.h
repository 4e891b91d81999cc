#pragma once

#include <functional>

#include "engine/action/InstantAction.h"

namespace eng {

// Calls a function once. The function may remove the action's own target, start new actions or
// replace the scene; whatever comes after it in a stopped sequence then does not run.
class CallFunc : public InstantAction {
public:
    // Null, with a log line, for an empty function.
    static CallFunc* create(std::function<void()> function);

private:
    CallFunc() = default;
    bool init(std::function<void()> function);
    void execute() override;

    std::function<void()> function_;
};

} // namespace eng
