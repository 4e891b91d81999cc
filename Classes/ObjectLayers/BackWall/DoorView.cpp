/*
 * Shows the exit door and takes it from covered to open to the ending. init() finds the pictures
 * and wires the taps; loadLayer() redraws them from the saved items and conditions, then hands
 * followUp() the departure and the opening that a solved panel brings. The door's state on screen
 * is the opacity of doorOpen, which tapDoor() reads to choose between the lock panel, the opening
 * and the ending. The screws come from state shared with the Submarine close-up.
 */
#include "ObjectLayers/BackWall/DoorView.h"

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BackWall/DoorDrawerView.h"
#include "ObjectLayers/BackWall/DoorInput.h"
#include "ObjectLayers/BackWall/GasStationInput.h"
#include "ObjectLayers/BackWall/Submarine.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 540.0f, 130.0f, 260.0f}, 2.0f, 0.5f};
// seconds from the refresh after a solve to the opening it brings
constexpr float FOLLOW_UP_DELAY_SECONDS = 1.0f;
constexpr float EASE_RATE = 2.0f;
constexpr float DOOR_OPEN_SECONDS = 2.0f;
constexpr float DOOR_SOUND_GAIN = 1.0f;
constexpr float SUBMARINE_FADE_SECONDS = 2.0f;

// the ending
constexpr float ZOOM_SECONDS = 5.0f;
constexpr float ZOOM_SCALE = 2.5f;
constexpr float MUSIC_FADE_SECONDS = 5.0f;
// The delay and the fade make 1 + 4 = 5 s, the length of the zoom and of the music fade; changing
// one alone lets them end apart.
constexpr float WHITE_DELAY_SECONDS = 1.0f;
constexpr float WHITE_FADE_SECONDS = 4.0f;
constexpr float CLEAR_FADE_SECONDS = 2.0f;
const eng::Color4B WHITE{255, 255, 255, 255};

} // namespace

DoorView* DoorView::create()
{
    return eng::createObject<DoorView>();
}

bool DoorView::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    setNextLayerEvent(Name::DRAWER, &createView<DoorDrawerView>);
    door = frontChild<eng::ui::Widget>(Name::DOOR);
    setWidgetEvent(door, [this] { tapDoor(); });
    boat = setNextLayerEvent(Name::BOAT, &createView<Submarine>);
    inputButton = setNextLayerEvent(Name::INPUT, &createView<GasStationInput>);
    doorOpen = frontChild<eng::ui::Widget>(Name::DOOROPEN);
    hatchOpen = frontChild<eng::ui::Widget>(Name::OPEN);
    bride = frontChild<eng::ui::Widget>(Name::OBJ);
    bonusMarker = frontChild<eng::ui::Widget>(Name::RABBIT);
    // The pictures are named from 1 and the array counts from 0: index 0 holds picture "1".
    for (size_t i = 0; i < screws.size(); ++i)
        screws.at(i) = frontChild<eng::ui::Widget>(Vantor::Common::to_string(static_cast<int>(i) + 1));
    // The door's state on screen is this picture's opacity.
    if (doorOpen == nullptr)
        return false;
    finishInit();
    return true;
}

// A refresh leaves doorOpen alone, so a door already open in this view stays open.
void DoorView::loadLayer()
{
    layFish(FISH);
    const bool cleared = isCleared();
    const bool driverUsed = isUsed(ItemManager::DRIVER);
    const bool bonusDriverUsed = isUsed(ItemManager::BONUS_DRIVER);
    const bool paid = isComplete(ProgressManager::GAS_STATION_INPUT_SOLVED);
    const bool submarineLeft = isComplete(ProgressManager::SUBMARINE_LEFT);

    setShown(bonusMarker, bonusDriverUsed && isPieceHidden(BonusListLayer::SUBMARINE));
    setShown(inputButton, !paid);
    // Unpaid, the boat is opaque and takes taps. Once paid it stops taking them at once, though it
    // stays in sight until SUBMARINE_LEFT, so a tap no longer opens its close-up while the
    // departure is due. After the clear it is opaque and tappable again, whatever the other two
    // conditions say.
    setOpaque(boat, !submarineLeft || cleared);
    if (boat != nullptr)
        boat->setTouchEnabled(!paid || cleared);
    setShown(door, paid);
    // In the main game the open hatch goes with the boat; after the clear it shows only once the
    // bonus driver is used.
    setShown(hatchOpen, (driverUsed && !cleared && !submarineLeft) || bonusDriverUsed);
    setShown(bride, driverUsed && !isGot(ItemManager::BRIDE));
    for (size_t i = 0; i < screws.size(); ++i)
        setShown(screws.at(i), Submarine::isScrewShown(i));

    // A tap may have opened the door before its follow-up is due; then it opens only once.
    followUp(ProgressManager::DOOR_INPUT_SOLVED, ProgressManager::DOOR_OPENED, FOLLOW_UP_DELAY_SECONDS, [this] {
        if (isDoorShut())
            openDoor();
    });
    followUp(ProgressManager::GAS_STATION_INPUT_SOLVED, ProgressManager::SUBMARINE_LEFT, FOLLOW_UP_DELAY_SECONDS,
             [this] { submarine(); });
}

void DoorView::tapDoor()
{
    // Fully open leads to the ending, fully shut to the opening or the lock panel. An opacity in
    // between meets neither test and falls through to the panel; openDoor() ignores input for as
    // long as its fade lasts, which keeps taps out of that state.
    if (isOpaque(doorOpen))
        escape();
    else if (isDoorShut() && isComplete(ProgressManager::DOOR_INPUT_SOLVED))
        openDoor();
    else
        showNextLayer(DoorInput::create());
}

bool DoorView::isDoorShut() const
{
    return isTransparent(doorOpen);
}

void DoorView::openDoor()
{
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_OPEN_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, DOOR_SOUND_GAIN);
    doorOpen->runAction(eng::EaseInOut::create(eng::FadeIn::create(DOOR_OPEN_SECONDS), EASE_RATE));
}

void DoorView::submarine()
{
    for (eng::ui::Widget* leaving : {boat, hatchOpen}) {
        if (leaving != nullptr)
            leaving->runAction(eng::EaseInOut::create(eng::FadeOut::create(SUBMARINE_FADE_SECONDS), EASE_RATE));
    }
}

void DoorView::escape()
{
    GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>();
    if (scene == nullptr) {
        eng::log("DoorView::escape: the current screen is not the game scene; there is no ending to run");
        return;
    }
    // The white layer is created before input is ignored: the release sits in the callback this
    // layer carries, so returning after the block without it would leave the game deaf to taps.
    BaseLayer* white = BaseLayer::create(WHITE);
    if (white == nullptr)
        return;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    views.front()->runAction(eng::EaseInOut::create(eng::ScaleTo::create(ZOOM_SECONDS, ZOOM_SCALE), EASE_RATE));
    SoundManager::getInstance()->stopMusic(MUSIC_FADE_SECONDS);
    // The ease bends the whole sequence, so the white begins to come in about 1.6 s after the tap and
    // the clear screen is asked for at 5 s.
    white->setOpacity(0);
    white->runAction(eng::EaseInOut::create(
        eng::Sequence::create(eng::DelayTime::create(WHITE_DELAY_SECONDS), eng::FadeIn::create(WHITE_FADE_SECONDS),
                              eng::CallFunc::create([scene] {
                                  // The save runs before the scene change is asked for, and input
                                  // comes back last, matching the open-ended call above.
                                  scene->save();
                                  SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, CLEAR_FADE_SECONDS);
                                  GameManager::getInstance()->endIgnoringInteractionEvents();
                              })),
        EASE_RATE));
    scene->addChild(white);
}
