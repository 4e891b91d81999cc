/*
 * Swaps two pictures, with a sound, at each tap on the front node. The state lives only in the
 * visibility of the two nodes.
 */
#include "ObjectLayers/RightWall/Skirt.h"

#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 750.0f, 640.0f, 580.0f}, 3.0f, 0.7f};
constexpr float FLIP_GAIN = 0.7f;

} // namespace

Skirt* Skirt::create()
{
    return eng::createObject<Skirt>();
}

bool Skirt::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    closed = frontChild<eng::Node>(Name::CLOSE);
    open = frontChild<eng::Node>(Name::OPEN);
    setWidgetEvent(views.front(), [this] { flip(); });
    finishInit();
    return true;
}

void Skirt::loadLayer()
{
    layFish(FISH);
}

void Skirt::flip()
{
    // Both are inverted rather than set, so they alternate only if the layout starts with one
    // visible and the other hidden. A missing picture is skipped, and the sound still plays.
    for (eng::Node* picture : {closed, open}) {
        if (picture != nullptr)
            picture->setVisible(!picture->isVisible());
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, FLIP_GAIN);
}
