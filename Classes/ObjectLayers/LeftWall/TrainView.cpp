/*
 * Runs what the trains have in common: init looks up door, panel and contents, and loadLayer shows
 * them from two saved conditions, solved and opened. The first refresh with solved but not opened
 * leads to open, which fades the door in; on later visits tapDoor opens it. Hooks filled by the
 * subclass add the contents at each step.
 */
#include "ObjectLayers/LeftWall/TrainView.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/FadeIn.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float OPENING_DELAY_SECONDS = 1.0f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float DOOR_GAIN = 0.5f;

} // namespace

TrainView::TrainView(const Table& trainTable) : table(trainTable)
{
}

bool TrainView::init()
{
    if (!initWithLayout(table.layoutName))
        return false;
    door = frontChild<eng::ui::Widget>(Name::OPEN);
    input = setNextLayerEvent(Name::INPUT, table.createPanel);
    lookUpParts();
    setWidgetEvent(door, [this] { tapDoor(); });
    finishInit();
    return true;
}

void TrainView::loadLayer()
{
    // Read before followUp, so the first refresh after the solve still shows the train shut until
    // open runs.
    const bool opened = isComplete(table.opened);
    setShown(door, opened);
    setShown(input, !isComplete(table.solved));
    showInside(opened);
    followUp(table.solved, table.opened, OPENING_DELAY_SECONDS, [this] { open(); });
}

void TrainView::open()
{
    GameManager::getInstance()->beginIgnoringInteractionEvents(table.openingIgnoreSeconds);
    if (door != nullptr) {
        door->runAction(eng::FadeIn::create(FADE_SECONDS));
        door->setVisible(true);
        // The door already stands open in this visit, so tapDoor must not run on it.
        door->setTouchEnabled(false);
    }
    openInside();
}

// Empty by default, for a train such as the green one that shows nothing more on a refresh.
void TrainView::showInside(bool)
{
}

void TrainView::tapDoor()
{
    setOpaque(door, true);
    door->setTouchEnabled(false);
    showBehindDoor();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::REFRIGERATOR_OPEN, DOOR_GAIN);
}
