/*
 * Supplies TrainView with the blue train's table and with what lies behind its door. Until the
 * train is opened both fish pictures are shown; the opening hides the outer one and sends the one
 * inside the door off to the left. On a later visit a tap on the door brings out the bonus piece
 * if it is still hidden.
 */
#include "ObjectLayers/LeftWall/BlueTrain.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/LeftWall/TrainInputBlue.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseIn.h"
#include "engine/action/FadeIn.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const TrainView::Table TABLE{
    .layoutName = BlueTrain::LAYER_NAME,
    .solved = ProgressManager::TRAIN_INPUT_BLUE_SOLVED,
    .opened = ProgressManager::BLUE_TRAIN_OPENED,
    .createPanel = &ObjectLayer::createView<TrainInputBlue>,
    .openingIgnoreSeconds = 3.0f,
};
// The fish waits for the door, then swims off to the left, speeding up.
constexpr float FISH_WAIT_SECONDS = 1.5f;
// Wait and swim add up to 1.5 + 1.5 = 3.0 s, the table's openingIgnoreSeconds, so input stays
// ignored until the swim ends.
constexpr float FISH_SWIM_SECONDS = 1.5f;
constexpr float FISH_SWIM_X = -700.0f;
constexpr float FISH_EASE_RATE = 3.0f;
constexpr float PIECE_FADE_SECONDS = 1.0f;

} // namespace

BlueTrain* BlueTrain::create()
{
    return eng::createObject<BlueTrain>();
}

BlueTrain::BlueTrain() : TrainView(TABLE)
{
}

void BlueTrain::lookUpParts()
{
    fish = frontChild<eng::Node>(Name::FISH);
    // This fish and the piece are looked up under the door, so TrainView::init has to find the
    // door before it calls this.
    innerFish = child<eng::Node>(door, Name::FISH);
    rabbit = child<eng::ui::Widget>(door, Name::RABBIT);
    setBonusGameItem(BonusListLayer::BLUE_TRAIN, rabbit);
    // The piece shows only once the door is tapped open.
    setShown(rabbit, false);
}

void BlueTrain::showInside(bool opened)
{
    setShown(fish, !opened);
    setShown(innerFish, !opened);
}

void BlueTrain::openInside()
{
    if (innerFish != nullptr)
        innerFish->runAction(eng::Sequence::create(
            eng::DelayTime::create(FISH_WAIT_SECONDS),
            eng::EaseIn::create(eng::MoveBy::create(FISH_SWIM_SECONDS, {FISH_SWIM_X, 0.0f}), FISH_EASE_RATE)));
    setShown(fish, false);
}

void BlueTrain::showBehindDoor()
{
    if (rabbit == nullptr)
        return;
    rabbit->setVisible(isPieceHidden(BonusListLayer::BLUE_TRAIN));
    rabbit->runAction(eng::FadeIn::create(PIECE_FADE_SECONDS));
}
