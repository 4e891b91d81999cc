/*
 * Shows the whale from afar with a moving eye. init binds the tap and finds the eye, and loadLayer
 * starts its motion afresh each time it runs.
 */
#include "ObjectLayers/FrontWall/WhaleView.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/FrontWall/FiveStepMotion.h"
#include "ObjectLayers/FrontWall/Whale.h"
#include "engine/scene/Node.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{408.0f, 976.0f, 400.0f, 300.0f}, 2.0f, 0.7f};
// The eye starts a point above the home its darts return to.
constexpr eng::Vec2 EYE_START{358.0f, 400.0f};
// The points go round as the whale's own do, upper left, upper right, lower right, lower left, but
// only a few points from home.
const FiveStepMotion EYE_MOTION{{358.0f, 399.0f}, {{{353.0f, 405.0f}, {364.0f, 405.0f}, {361.0f, 393.0f}, {352.0f, 394.0f}}}};

} // namespace

WhaleView* WhaleView::create()
{
    return eng::createObject<WhaleView>();
}

bool WhaleView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setNextLayerEvent(Name::OBJ, &createView<Whale>);
    eye = rootChild<eng::Node>(Name::EYE);
    finishInit();
    return true;
}

void WhaleView::loadLayer()
{
    layFish(FISH);
    if (eye == nullptr)
        return;
    // The old cycle repeats for ever, so without this stop two motions would pull the eye about at
    // once.
    eye->stopAllActions();
    eye->setPosition(EYE_START);
    action();
}

void WhaleView::action()
{
    EYE_MOTION.run(eye);
}
