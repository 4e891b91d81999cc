/*
 * Turns a home point and four targets into one endless action on a node. DARTS gives the order of
 * the targets, and each dart is a pause, an eased move out and an eased move home.
 */
#include "ObjectLayers/FrontWall/FiveStepMotion.h"

#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

namespace {

constexpr float PAUSE_SECONDS = 0.5f;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float EASE_RATE = 2.0f;
constexpr float REST_SECONDS = 3.0f;
// indices into points: the darts of one cycle, in order
constexpr std::array<size_t, 5> DARTS{0, 1, 2, 3, 1};

eng::FiniteTimeAction* moveTo(const eng::Vec2& point)
{
    return eng::EaseInOut::create(eng::MoveTo::create(MOVE_SECONDS, point), EASE_RATE);
}

} // namespace

void FiveStepMotion::run(eng::Node* node) const
{
    if (node == nullptr)
        return;
    // The moves are absolute, so a node that starts away from home stands on it after the first
    // dart.
    std::vector<eng::FiniteTimeAction*> cycle;
    for (const size_t dart : DARTS) {
        cycle.push_back(eng::DelayTime::create(PAUSE_SECONDS));
        cycle.push_back(moveTo(points.at(dart)));
        cycle.push_back(moveTo(home));
    }
    cycle.push_back(eng::DelayTime::create(REST_SECONDS));
    // An earlier run is not stopped here; a caller that starts the motion again must stop the old
    // one first.
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(cycle)));
}
