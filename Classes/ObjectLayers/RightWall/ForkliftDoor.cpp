/*
 * Takes the lock and the fork from progress conditions, but keeps the opening of the door only in
 * the door's opacity. loadLayer works out what shows from these and from the items. tapDoor runs
 * it again after opening the door, so that the things behind it appear by the same rules.
 */
#include "ObjectLayers/RightWall/ForkliftDoor.h"

#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/RightWall/Castle.h"
#include "ObjectLayers/RightWall/ForkliftInput.h"
#include "ObjectLayers/RightWall/JellyfishPurple.h"
#include "ObjectLayers/RightWall/WelcomBoard.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float FORK_DELAY_SECONDS = 1.0f;
constexpr float FORK_FADE_SECONDS = 1.0f;
constexpr float DOOR_GAIN = 1.0f;

} // namespace

ForkliftDoor* ForkliftDoor::create()
{
    return eng::createObject<ForkliftDoor>();
}

bool ForkliftDoor::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    fork = setNextLayerEvent(Name::FORK, &createView<WelcomBoard>);
    door = frontChild<eng::ui::Widget>(Name::OPEN);
    item = frontChild<eng::Node>(Name::ITEM);
    fish = frontChild<eng::Node>(Name::FISH);
    animal = frontChild<eng::Node>(Name::ANIMAL);
    obj = frontChild<eng::Node>(Name::OBJ);
    setNextLayerEvent(Name::LEFT, &createView<JellyfishPurple>);
    input = setNextLayerEvent(Name::INPUT, &createView<ForkliftInput>);
    setWidgetEvent(door, [this] { tapDoor(); });
    finishInit();
    return true;
}

void ForkliftDoor::loadLayer()
{
    const bool unlocked = isComplete(ProgressManager::FORKLIFT_INPUT_SOLVED);
    // Door and panel exclude each other: until the panel is solved only the panel is shown,
    // afterwards only the door.
    setShown(door, unlocked);
    setShown(input, !unlocked);
    // Just after the panel is solved this condition is still unset, so the fork starts transparent
    // and followUp below fades it in; once it is set the fork is opaque from the start.
    setOpaque(fork, isComplete(ProgressManager::FORKLIFT_DOOR_OPENED));
    // Through the invisible fork the welcome board opens only until the panel is solved.
    if (fork != nullptr)
        fork->setTouchEnabled(!unlocked);

    const bool doorOpen = isOpaque(door);
    // What shows here matches the castle's own rules: the spear until it is got, the octopus until
    // the bandage is used, and the other two once the bride and the book are used.
    setShown(item, doorOpen && !isGot(ItemManager::SPEAR));
    setShown(animal, doorOpen && !isUsed(ItemManager::BANDAGE));
    setShown(obj, doorOpen && isUsed(ItemManager::BRIDE));
    setShown(fish, doorOpen && isUsed(ItemManager::BOOK));

    followUp(ProgressManager::FORKLIFT_INPUT_SOLVED, ProgressManager::FORKLIFT_DOOR_OPENED, FORK_DELAY_SECONDS,
             [this] { open(); });
}

void ForkliftDoor::open()
{
    fadeIn(fork, FORK_FADE_SECONDS);
}

void ForkliftDoor::tapDoor()
{
    if (!isTransparent(door)) {
        showNextLayer(Castle::create());
        return;
    }
    // The opacity has to change before loadLayer runs, since loadLayer reads it to decide what
    // shows through the door.
    setOpaque(door, true);
    loadLayer();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, DOOR_GAIN);
}
