/*
 * Runs a picture with two doors, each described by one Door record that holds its lock, item and
 * panel. init() fills the records and wires the taps, loadLayer() redraws what depends on saved
 * progress, and tapDoor() chooses between a door's panel, open() and close(). The door handlers
 * carry the door number and look the record up through doorAt() when they run. Whether a door
 * stands open is read from its picture's opacity, so no separate flag has to be kept in step.
 */
#include "ObjectLayers/BackWall/Refrigerator.h"

#include <string>

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BackWall/MannequinNearRefrigerator.h"
#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"
#include "ObjectLayers/BackWall/RefrigeratorInputTop.h"
#include "ObjectLayers/BackWall/RefrigeratorTv.h"
#include "ObjectLayers/BackWall/TreasureBox.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{318.0f, 735.0f, 620.0f, 420.0f}, 2.0f, 0.5f};
// seconds from the refresh after a solve to the door's first opening
constexpr float FOLLOW_UP_DELAY_SECONDS = 1.0f;
constexpr float DOOR_SOUND_GAIN = 1.0f;
constexpr int TOP_DOOR = 1;
constexpr int BOTTOM_DOOR = 2;

// With "open" and 1 it gives "open1", the name of the top door's picture.
std::string numbered(const char* name, int number)
{
    return name + Vantor::Common::to_string(number);
}

} // namespace

Refrigerator* Refrigerator::create()
{
    return eng::createObject<Refrigerator>();
}

bool Refrigerator::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    // The order matters: doorAt() takes element 0 for the top door and element 1 for the bottom
    // one.
    doors = {Door{frontChild<eng::ui::Widget>(numbered(Name::OPEN, TOP_DOOR)),
                  frontChild<eng::ui::Widget>(numbered(Name::ITEM, TOP_DOOR)),
                  ProgressManager::REFRIGERATOR_INPUT_TOP_SOLVED, ProgressManager::REFRIGERATOR_TOP_OPENED,
                  ItemManager::BUCKET, &createView<RefrigeratorInputTop>},
             Door{frontChild<eng::ui::Widget>(numbered(Name::OPEN, BOTTOM_DOOR)),
                  frontChild<eng::ui::Widget>(numbered(Name::ITEM, BOTTOM_DOOR)),
                  ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED, ProgressManager::REFRIGERATOR_BOTTOM_OPENED,
                  ItemManager::AIR_PUMP, &createView<RefrigeratorInputBottom>}};
    // A door's state on screen is its picture's opacity.
    if (doors[0].picture == nullptr || doors[1].picture == nullptr)
        return false;
    for (int door : {TOP_DOOR, BOTTOM_DOOR})
        setWidgetEvent(doorAt(door).picture, [this, door] { tapDoor(door); });
    setNextLayerEvent(Name::OBJ, &createView<MannequinNearRefrigerator>);
    boxButton = setNextLayerEvent(Name::BOX, &createView<TreasureBox>);
    // The television's zone holds the two pictures of the set.
    if (const eng::ui::Widget* tv = setNextLayerEvent(Name::TV, &createView<RefrigeratorTv>)) {
        tvPicture = child<eng::ui::Widget>(tv, Name::TV);
        matchPicture = child<eng::ui::Widget>(tv, Name::OBJ);
    }
    bonusMarker = frontChild<eng::ui::Widget>(Name::RABBIT);
    // A missing cell still takes its place as null, so that strip index i keeps matching colour i
    // of the bottom panel.
    for (size_t i = 0; i < RefrigeratorInputBottom::DEFAULT_COLOR_TYPES.size(); ++i)
        strip.push_back(frontChild<eng::ui::Widget>(Vantor::Common::to_string(static_cast<int>(i) + 1)));

    // The items show only behind an open door.
    for (const Door& door : doors) {
        setItemEvent(door.itemType, door.item);
        setShown(door.item, false);
    }
    finishInit();
    return true;
}

void Refrigerator::loadLayer()
{
    layFish(FISH);
    setShown(bonusMarker, isPieceHidden(BonusListLayer::TREASURE_BOX));
    setOpaque(boxButton, !isGot(ItemManager::BOX));
    // This picture goes when the match is spent; the one in the close-up, RefrigeratorTv, goes as
    // soon as the match is got.
    setShown(tvPicture, isUsed(ItemManager::REMOCON) && !isUsed(ItemManager::MATCH));
    setShown(matchPicture, isUsed(ItemManager::MATCH));

    // A tap may have opened an unlocked door before its first opening is due; then that is skipped.
    for (int door : {TOP_DOOR, BOTTOM_DOOR}) {
        const Door& lock = doorAt(door);
        followUp(lock.solved, lock.opened, FOLLOW_UP_DELAY_SECONDS, [this, door] {
            if (isTransparent(doorAt(door).picture))
                open(door);
        });
    }

    // The strip shows the panel's entry, and its answer once solved (also after a restart, when the
    // entry is back at its default).
    const bool solved = isComplete(ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED);
    const auto& colors =
        solved ? RefrigeratorInputBottom::CORRECT_COLOR_TYPES : RefrigeratorInputBottom::currentColorTypes;
    // Once solved, the answer 2, 0, 0, 1 gives cells "1" to "4" the palette entries 2, 0, 0 and 1.
    // The loop stops with the shorter list, so neither is read past its end.
    for (size_t i = 0; i < strip.size() && i < colors.size(); ++i) {
        if (strip[i] != nullptr)
            strip[i]->setColor(RefrigeratorInputBottom::getColor(colors[i]));
    }
}

void Refrigerator::open(int door)
{
    const Door& opened = doorAt(door);
    setOpaque(opened.picture, true);
    // The comparison is by address, which works because doorAt() returns a reference into doors.
    // The other door's picture stays as it was: opening the top and then the bottom leaves both
    // open, with only the air pump showing, unless it is already got.
    for (const Door& each : doors)
        showItem(each, &each == &opened);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::REFRIGERATOR_OPEN, DOOR_SOUND_GAIN);
}

void Refrigerator::close(int door)
{
    setOpaque(doorAt(door).picture, false);
    setShown(doorAt(door).item, false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::REFRIGERATOR_OPEN, DOOR_SOUND_GAIN);
}

void Refrigerator::tapDoor(int door)
{
    const Door& lock = doorAt(door);
    // The opened condition decides, not the solved one: while it is unset a tap brings up the
    // panel. After that the opacity decides, and a value between shut and open does nothing.
    if (!isComplete(lock.opened))
        showNextLayer(lock.createPanel());
    else if (isTransparent(lock.picture))
        open(door);
    else if (isOpaque(lock.picture))
        close(door);
}

Refrigerator::Door& Refrigerator::doorAt(int door)
{
    return doors.at(door == TOP_DOOR ? 0 : 1);
}

void Refrigerator::showItem(const Door& door, bool shown) const
{
    // A got item stays hidden even when its door opens again.
    setShown(door.item, shown && !isGot(door.itemType));
}
