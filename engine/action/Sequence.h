#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/Vector.h"

namespace eng {

// Runs its parts one after the other; its duration is the sum of theirs. Each part starts when the
// sequence reaches it and reads its starting state then. When one frame, or an eased progress, passes
// several parts, each of them is finished in order within that call, so call-backs due in one frame
// all run in it. The sequence retains its parts.
class Sequence : public FiniteTimeAction {
public:
    // Null, with a log line, when a part is null; no parts make a sequence that ends on its first step.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> parts);
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts);
    template <class... Parts>
        requires(std::convertible_to<Parts*, FiniteTimeAction*> && ...)
    static Sequence* create(FiniteTimeAction* first, Parts*... rest)
    {
        return create({first, rest...});
    }

    void startWithTarget(Node* target) override;
    void update(double t) override;
    // Stops the part that is running; the parts after it never start.
    void stop() override;

private:
    Sequence() = default;
    bool init(const std::vector<FiniteTimeAction*>& parts);
    // Progress within the current part for the sequence's progress t, in 0..1.
    double partProgress(double t) const;

    Vector<FiniteTimeAction*> parts_;
    std::vector<double> partEnds_;  // normalised end of each part; the last ones are exactly 1
    size_t current_ = 0;
    bool currentStarted_ = false;
};

} // namespace eng
