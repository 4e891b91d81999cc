/*
 * Starts all the motion in init, so loadLayer, which only lays the fish, does not restart it. Each
 * shape waits for its own turn and then moves 1200 to the left, keeping its own height because the
 * move is relative.
 */
#include "ObjectLayers/RightWall/CeilingHole.h"

#include <string>

#include "Constants/ObjectConstants.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

const ObjectLayer::FishSchool FISH{{320.0f, 600.0f, 640.0f, 700.0f}, 3.0f, 0.5f};
// the shapes "1" to "5" under the layout's root, each starting 2 s after the one before
constexpr int SHAPE_COUNT = 5;
constexpr float SHAPE_INTERVAL_SECONDS = 2.0f;
constexpr float CROSSING_SECONDS = 4.0f;
constexpr eng::Vec2 CROSSING{-1200.0f, 0.0f};

} // namespace

CeilingHole* CeilingHole::create()
{
    return eng::createObject<CeilingHole>();
}

bool CeilingHole::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setBonusGameItem(BonusListLayer::CEILING_HOLE, rootChild<eng::ui::Widget>(ObjectConstants::ObjectName::RABBIT));
    for (int n = 1; n <= SHAPE_COUNT; ++n) {
        eng::Node* shape = rootChild<eng::Node>(std::to_string(n));
        // A missing shape does not shift the others, as each delay comes from n.
        if (shape == nullptr)
            continue;
        // Shape 1 starts at once, shape 3 after 4 s and shape 5 after 8 s, which ends the last
        // crossing at 12 s.
        const float delaySeconds = static_cast<float>(n - 1) * SHAPE_INTERVAL_SECONDS;
        shape->runAction(eng::Sequence::create(eng::DelayTime::create(delaySeconds),
                                               eng::MoveBy::create(CROSSING_SECONDS, CROSSING)));
    }
    finishInit();
    return true;
}

void CeilingHole::loadLayer()
{
    layFish(FISH);
}
