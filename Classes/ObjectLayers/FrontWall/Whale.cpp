/*
 * Shows the whale's close-up and sets it moving once, in init, with the points of MOTION.
 */
#include "ObjectLayers/FrontWall/Whale.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/FrontWall/FiveStepMotion.h"
#include "engine/scene/Node.h"

namespace {

const FiveStepMotion MOTION{{332.0f, 377.0f}, {{{306.0f, 432.0f}, {379.0f, 434.0f}, {364.0f, 327.0f}, {291.0f, 325.0f}}}};

} // namespace

Whale* Whale::create()
{
    return eng::createObject<Whale>();
}

// No fish school of its own.
Whale::Whale() : PictureView(LAYER_NAME, std::nullopt)
{
}

bool Whale::init()
{
    if (!PictureView::init())
        return false;
    // A layout without the whale still opens, because run skips a null node.
    obj = rootChild<eng::Node>(ObjectConstants::ObjectName::OBJ);
    action();
    return true;
}

void Whale::action()
{
    MOTION.run(obj);
}
