#include "engine/action/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> parts)
{
    return create(std::vector<FiniteTimeAction*>(parts));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& parts)
{
    auto* sequence = new Sequence();
    return autoreleaseIfInitialised(sequence, sequence->init(parts));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& parts)
{
    const auto null = std::find(parts.begin(), parts.end(), nullptr);
    if (null != parts.end()) {
        log("Sequence::create: part %ld of %zu is null", static_cast<long>(null - parts.begin()), parts.size());
        return false;
    }
    double total = 0.0;
    for (FiniteTimeAction* part : parts) {
        parts_.pushBack(part);
        total += part->getDuration();
    }
    // Ends are measured with the same divisor as the sequence's own progress (elapsed / total), so a
    // part ends in exactly the frame whose elapsed time reaches the sum of the parts up to it.
    double end = 0.0;
    for (FiniteTimeAction* part : parts) {
        end += part->getDuration();
        partEnds_.push_back(total > 0.0 ? end / total : 0.0);
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(double t)
{
    Node* target = getTarget();
    const unsigned long run = getStartCount();
    while (current_ < parts_.size()) {
        FiniteTimeAction* part = parts_.at(current_);
        if (!currentStarted_) {
            part->startWithTarget(target);
            currentStarted_ = true;
        }
        if (t < partEnds_[current_]) {
            part->update(partProgress(t));
            return;
        }
        part->update(1.0);
        // A call-back of the part may have stopped this sequence, and with it the part.
        if (!isStillRunning(run))
            return;
        part->stop();
        ++current_;
        currentStarted_ = false;
    }
}

double Sequence::partProgress(double t) const
{
    const double begin = current_ == 0 ? 0.0 : partEnds_[current_ - 1];
    const double end = partEnds_[current_];
    return end > begin ? std::clamp((t - begin) / (end - begin), 0.0, 1.0) : 0.0;
}

void Sequence::stop()
{
    if (getTarget() != nullptr && currentStarted_)
        parts_.at(current_)->stop();
    currentStarted_ = false;
    FiniteTimeAction::stop();
}

} // namespace eng
