#pragma once

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/Vec2.h"

namespace eng {

// Moves the target in a straight line from its position at the start to a given point, which the last
// frame sets exactly.
class MoveTo : public FiniteTimeAction {
public:
    // seconds; position in the parent's coordinates
    static MoveTo* create(float seconds, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    MoveTo() = default;
    bool initWithVector(float seconds, const Vec2& vector);
    // Where a move that starts at start ends.
    virtual Vec2 endFrom(const Vec2& start) const;
    const Vec2& getVector() const { return vector_; }

private:
    Vec2 vector_;  // the end point; the offset for a move by
    Vec2 start_;
    Vec2 end_;
};

} // namespace eng
