/*
 * Lets the player take out the screws of a hatch and then plays its opening. init() builds the
 * screws from the static flags, tapScrew() clears one flag per screw, and once isOpen() finds none
 * left it removes the driver and calls close() for the animation. The flags outlast the view and
 * DoorView reads them too, through isScrewShown(), so both views draw the same screws. The main
 * game and the bonus hunt share this code, told apart by isCleared().
 */
#include "ObjectLayers/BackWall/Submarine.h"

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float SCREW_GAIN = 0.5f;
constexpr float SCREW_SECONDS = 0.5f;
// after the last screw
constexpr float LAST_SCREW_BLOCK_SECONDS = 1.5f;
// Counted from the last tap, the hatch starts at 0.5 s and fades in for 2 s, while the content
// waits 1 s more and fades in for 1 s: both end at 2.5 s, as this block does.
constexpr float OPENING_BLOCK_SECONDS = 2.5f;
constexpr float HATCH_SOUND_DELAY_SECONDS = 1.0f;
constexpr float HATCH_SOUND_GAIN = 1.0f;
constexpr float HATCH_DELAY_SECONDS = 0.5f;
constexpr float HATCH_FADE_SECONDS = 2.0f;
constexpr float CONTENT_DELAY_SECONDS = 1.0f;
constexpr float CONTENT_FADE_SECONDS = 1.0f;
constexpr float EASE_RATE = 2.0f;

} // namespace

std::vector<bool> Submarine::currentScrewFlgs{true, true, true, true};

bool Submarine::isScrewShown(size_t index)
{
    // The list starts as all true in each run of the program, so the flags alone can't tell that
    // the screws are gone; a used driver hides them whatever the flags say.
    const bool driverLeft = isCleared() ? !isUsed(ItemManager::BONUS_DRIVER) : !isUsed(ItemManager::DRIVER);
    return currentScrewFlgs.at(index) && driverLeft;
}

Submarine* Submarine::create()
{
    return eng::createObject<Submarine>();
}

bool Submarine::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    bride = frontChild<eng::ui::Widget>(Name::OBJ);
    hatchOpen = frontChild<eng::ui::Widget>(Name::OPEN);
    bonusPiece = frontChild<eng::ui::Widget>(Name::RABBIT);
    setItemEvent(ItemManager::BRIDE, bride);
    setBonusGameItem(BonusListLayer::SUBMARINE, bonusPiece);

    for (size_t i = 0; i < currentScrewFlgs.size(); ++i) {
        auto* screw = frontChild<eng::ui::Widget>(Vantor::Common::to_string(static_cast<int>(i) + 1));
        if (screw == nullptr)
            return false;
        setupScrew(screw);
        // Touch follows the flag alone, while opacity also depends on the driver; isOpen() later
        // goes by touch.
        screw->setTouchEnabled(currentScrewFlgs[i]);
        setOpaque(screw, isScrewShown(i));
        // tapScrew() turns the tag back into a flag index: tag 1 is flag 0.
        screw->setTag(static_cast<int>(i) + 1);
        screws.pushBack(screw);
    }
    finishInit();
    return true;
}

void Submarine::loadLayer()
{
    const bool driverUsed = isUsed(ItemManager::DRIVER);
    const bool bonusDriverUsed = isUsed(ItemManager::BONUS_DRIVER);
    setShown(bride, driverUsed && !isGot(ItemManager::BRIDE));
    setOpaque(hatchOpen, (driverUsed && !isCleared()) || bonusDriverUsed);
    setShown(bonusPiece, bonusDriverUsed && isPieceHidden(BonusListLayer::SUBMARINE));
}

void Submarine::setupScrew(eng::ui::Widget* screw)
{
    setWidgetEvent(screw, [this, screw] { tapScrew(screw); });
}

bool Submarine::isOpen() const
{
    for (const eng::ui::Widget* screw : screws) {
        if (screw->isTouchEnabled())
            return false;
    }
    return true;
}

void Submarine::tapScrew(eng::ui::Widget* screw)
{
    ItemManager* items = ItemManager::getInstance();
    const ItemManager::ItemType driver = items->getCurrentItemType();
    if (driver != ItemManager::DRIVER && driver != ItemManager::BONUS_DRIVER)
        return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, SCREW_GAIN);
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(SCREW_SECONDS);
    // Must come before isOpen(), which takes a touchable screw as one still in place; otherwise
    // the last screw would not open the hatch.
    screw->setTouchEnabled(false);
    screw->runAction(eng::FadeOut::create(SCREW_SECONDS));
    currentScrewFlgs.at(static_cast<size_t>(screw->getTag() - 1)) = false;
    if (!isOpen())
        return;
    // The driver goes only with the last screw, so it stays in hand for the ones before.
    items->removeItem(driver);
    game->createTouchBlockLayer(LAST_SCREW_BLOCK_SECONDS);
    close();
}

// Plays the opening of the hatch. It doesn't check the screws itself; tapScrew() calls it only
// when isOpen() is true.
void Submarine::close()
{
    GameManager::getInstance()->createTouchBlockLayer(OPENING_BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, HATCH_SOUND_GAIN,
                                             HATCH_SOUND_DELAY_SECONDS);
    runAction(eng::Sequence::create(eng::DelayTime::create(HATCH_DELAY_SECONDS), eng::CallFunc::create([this] {
        // The hatch holds the bride in the main game and the bonus piece in the bonus hunt.
        const bool cleared = isCleared();
        // Both contents drop to opacity 0 before one is shown, so that its fade in starts from
        // nothing.
        setOpaque(bride, false);
        setOpaque(bonusPiece, false);
        setShown(bride, !cleared);
        setShown(bonusPiece, cleared);
        for (eng::ui::Widget* content : {bonusPiece, bride}) {
            if (content != nullptr)
                content->runAction(eng::Sequence::create(
                    eng::DelayTime::create(CONTENT_DELAY_SECONDS),
                    eng::EaseInOut::create(eng::FadeIn::create(CONTENT_FADE_SECONDS), EASE_RATE)));
        }
        if (hatchOpen != nullptr)
            hatchOpen->runAction(eng::EaseInOut::create(eng::FadeIn::create(HATCH_FADE_SECONDS), EASE_RATE));
    })));
}
