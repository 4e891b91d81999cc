/*
 * Sets up a three-bar lock for the base class, with the range 1 to 5 and the answer 4, 2, 3, and
 * moves one picture of the layout.
 */
#include "ObjectLayers/BackWall/DoorInput.h"

#include "Constants/ObjectConstants.h"

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = DoorInput::LAYER_NAME,
    .solvedCondition = ProgressManager::DOOR_INPUT_SOLVED,
    .blockSeconds = 2.0f,
};
constexpr int LOWEST = 1;
constexpr int HIGHEST = 5;
constexpr float ARROW_RAISE = 100.0f;

} // namespace

const std::vector<int> DoorInput::DEFAULT_BAR_LIST{1, 1, 1};
const std::vector<int> DoorInput::CORRECT_BAR_LIST{4, 2, 3};
// Defined after the default list, which it copies.
std::vector<int> DoorInput::currentBarList = DEFAULT_BAR_LIST;

DoorInput* DoorInput::create()
{
    return eng::createObject<DoorInput>();
}

DoorInput::DoorInput() : BarInput(TABLE, currentBarList, CORRECT_BAR_LIST, LOWEST, HIGHEST)
{
}

void DoorInput::lookUpParts()
{
    // The raise adds to the layout's own height: an arrow at y 200 ends at 300. Running this twice
    // on one panel would raise the arrow twice.
    arrowImage = frontChild<eng::Node>(ObjectConstants::ObjectName::ARROW);
    if (arrowImage != nullptr)
        arrowImage->setPositionY(arrowImage->getPositionY() + ARROW_RAISE);
}
