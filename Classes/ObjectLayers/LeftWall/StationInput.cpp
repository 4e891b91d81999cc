/*
 * Calls and dismisses trains by four dials, whose code is shared with Station through the static
 * currentPasswords. Once isAccepted takes a code, close darkens the platform and loadLayer swaps
 * the trains under cover. The check rests while a train stands there and resumes when a turned
 * dial sends it away. Whether a train is there is read from the visibility of the two train
 * widgets, so isTrainAtPlatform is right only after loadLayer has run.
 */
#include "ObjectLayers/LeftWall/StationInput.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/LeftWall/BlueTrain.h"
#include "ObjectLayers/LeftWall/GreenTrain.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

// The station completes the called train's condition itself, so it has no solved condition.
constexpr CodeInput::Table TABLE{
    .layoutName = StationInput::LAYER_NAME,
    .solvedCondition = ProgressManager::ConditionType{0},
    .requirement = {.kind = CodeInput::Requirement::ITEM_SPENT, .id = ItemManager::MATCH},
    .blockSeconds = 1.5f,
};
// seconds of each step of the platform's darkening: in, dark, out
constexpr float COVER_FADE_SECONDS = 0.5f;
constexpr float COVER_DARK_SECONDS = 0.5f;
constexpr float TRAIN_GAIN = 1.0f;

} // namespace

const std::vector<int> StationInput::DEFAULT_PASSWORDS{0, 0, 0, 0};
const std::vector<int> StationInput::GREEN{1, 2, 1, 5};
const std::vector<int> StationInput::BLUE{2, 1, 0, 3};
// Defined after the default list, which it copies.
std::vector<int> StationInput::currentPasswords = DEFAULT_PASSWORDS;

void StationInput::discardBlueCodeWithoutMatch()
{
    // With the match unspent 2 1 0 3 goes back to 0 0 0 0, while 1 2 1 5 or a half-entered code is
    // kept.
    if (currentPasswords == BLUE && !isUsed(ItemManager::MATCH))
        currentPasswords = DEFAULT_PASSWORDS;
}

StationInput* StationInput::create()
{
    return eng::createObject<StationInput>();
}

// The green code is the dials' answer; the blue one counts only with the match, in isAccepted.
StationInput::StationInput() : DialInput(TABLE, currentPasswords, GREEN)
{
}

StationInput::~StationInput()
{
    discardBlueCodeWithoutMatch();
}

bool StationInput::init()
{
    if (!DialInput::init())
        return false;
    // A code kept from an earlier opening may already have its train here; a running check would
    // accept it again and replay the arrival.
    if (isTrainAtPlatform())
        unscheduleUpdate();
    return true;
}

void StationInput::loadLayer()
{
    setShown(greenTrain, passwords == GREEN);
    // The blue train never stands at the platform before the match is spent, whatever the dials show.
    setShown(blueTrain, passwords == BLUE && table.requirement.holds());
}

void StationInput::close()
{
    GameManager::getInstance()->createTouchBlockLayer(table.blockSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRAIN2, TRAIN_GAIN);
    // A departure passes here too, with the old code still on the dials, because tapButton calls
    // this before the dial turns.
    if (passwords == GREEN)
        ProgressManager::getInstance()->complateCondition(ProgressManager::GREEN_TRAIN_CALLED);
    else if (passwords == BLUE)
        ProgressManager::getInstance()->complateCondition(ProgressManager::BLUE_TRAIN_CALLED);
    if (blackCover == nullptr) {
        loadLayer();
        return;
    }
    // The cover is dark at 0.5 s, when loadLayer swaps the trains unseen; the dark ends at 1.0 s
    // and the fade-out at 1.5 s, which equals the table's blockSeconds.
    blackCover->runAction(eng::Sequence::create(eng::FadeIn::create(COVER_FADE_SECONDS),
                                                eng::CallFunc::create([this] { loadLayer(); }),
                                                eng::DelayTime::create(COVER_DARK_SECONDS),
                                                eng::FadeOut::create(COVER_FADE_SECONDS)));
}

void StationInput::lookUpParts()
{
    blackCover = rootChild<eng::Node>(Name::BLACK);
    blueTrain = frontChild<eng::ui::Widget>(Name::BLUE);
    greenTrain = frontChild<eng::ui::Widget>(Name::GREEN);
    setNextLayerEvent(blueTrain, &createView<BlueTrain>);
    setNextLayerEvent(greenTrain, &createView<GreenTrain>);
}

bool StationInput::isAccepted() const
{
    // The requirement is tied to the blue code alone: 1 2 1 5 passes with the match unspent, 2 1 0
    // 3 does not.
    return passwords == GREEN || (passwords == BLUE && table.requirement.holds());
}

bool StationInput::acceptsTaps() const
{
    // Turning a dial is what sends a train away, so taps must count even while the dials show an
    // accepted code.
    return true;
}

void StationInput::tapButton(eng::ui::Widget* button, size_t index)
{
    if (isTrainAtPlatform()) {
        // The refresh that close delays until the cover is dark reads the dials after the turn
        // below, and so finds the train gone. Without scheduling the check again no later code
        // would be noticed.
        close();
        scheduleUpdate();
    }
    DialInput::tapButton(button, index);
}

bool StationInput::isTrainAtPlatform() const
{
    // A train whose picture was not found counts as absent.
    return (blueTrain != nullptr && blueTrain->isVisible()) || (greenTrain != nullptr && greenTrain->isVisible());
}
