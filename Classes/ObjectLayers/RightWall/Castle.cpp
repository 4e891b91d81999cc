/*
 * Rebuilds the castle's picture from the spent items on each loadLayer, and uses the octopus's
 * opacity as the state that taps read. While the octopus is opaque, a tap either spends the
 * bandage or makes the castle close; once it is transparent, the same widget starts a movie,
 * provided the spear has been got. Both that tap and followBook go through playMovie, which pushes
 * the next view while the movie still covers the screen. The timed steps run side by side, so
 * their lengths have to fit each other.
 */
#include "ObjectLayers/RightWall/Castle.h"

#include <string>

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/RightWall/BrideAndGroom.h"
#include "ObjectLayers/RightWall/CastleBottle.h"
#include "ObjectLayers/RightWall/CastleBox.h"
#include "ObjectLayers/RightWall/DolphinView.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 620.0f, 120.0f, 120.0f}, 1.0f, 0.2f};
constexpr char FIRST_MOVIE[] = "ver1.mp4";
constexpr char BRIDE_MOVIE[] = "ver1.5.mp4";
constexpr char BOOK_MOVIE[] = "ver2.mp4";
// The overlay stays this long whether or not the movie has ended; the movies are no longer.
constexpr float MOVIE_SECONDS = 5.0f;
constexpr float BOOK_MOVIE_DELAY_SECONDS = 0.5f;
// The next view is pushed under the movie, so the player sees it when the movie ends.
constexpr float NEXT_VIEW_SECONDS = 2.0f;
// zoom of "front": with the bride in place, and then with the fish as well
constexpr float SCALE = 1.205f;
constexpr float BRIDE_SCALE = 1.138f;
constexpr float BRIDE_Y = 378.0f;
constexpr float BOOK_Y = 368.5f;
constexpr float OCTOPUS_IGNORE_SECONDS = 2.5f;
constexpr float ACTION_FADE_SECONDS = 1.0f;
constexpr float ACTION_HOLD_SECONDS = 0.5f;
constexpr float OCTOPUS_DELAY_SECONDS = 1.5f;
constexpr float OCTOPUS_FADE_SECONDS = 1.0f;
constexpr float GREATE_GAIN = 1.0f;
constexpr float REFUSAL_BLOCK_SECONDS = 2.5f;
constexpr float REFUSAL_GAIN = 0.5f;
constexpr float REFUSAL_CLOSE_SECONDS = 2.0f;
constexpr float SMOKE_BELOW_CENTRE = 200.0f;
constexpr float SMOKE_SCALE = 0.8f;
constexpr int SMOKE_Z_ORDER = 100;
constexpr float SMOKE_SECONDS = 2.1f;

} // namespace

Castle* Castle::create()
{
    return eng::createObject<Castle>();
}

bool Castle::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    fish = frontChild<eng::Node>(Name::FISH);
    obj = frontChild<eng::Node>(Name::OBJ);
    item = frontChild<eng::ui::Widget>(Name::ITEM);
    animal = frontChild<eng::ui::Widget>(Name::ANIMAL);
    action = frontChild<eng::Node>(Name::ACTION_);
    obj1 = frontChild<eng::Node>(std::string(Name::OBJ) + "1");
    obj2 = frontChild<eng::Node>(std::string(Name::OBJ) + "2");
    // These three are required because the code below calls them directly; the other nodes only go
    // through setShown.
    if (item == nullptr || animal == nullptr || action == nullptr)
        return false;
    setItemEvent(ItemManager::SPEAR, item);
    setWidgetEvent(animal, [this] { tapOctopus(); });
    setNextLayerEvent(Name::BOTTLE, &createView<CastleBottle>);
    setNextLayerEvent(Name::BOX, &createView<CastleBox>);
    finishInit();
    return true;
}

void Castle::loadLayer()
{
    layFish(FISH);
    const bool bride = isUsed(ItemManager::BRIDE);
    const bool book = isUsed(ItemManager::BOOK);
    eng::Node* front = views.front();
    front->setScale(bride ? BRIDE_SCALE : SCALE);
    // Without the bride the layout's own height stays; with her it becomes 378, or 368.5 once the
    // book is spent too.
    if (bride)
        front->setPositionY(book ? BOOK_Y : BRIDE_Y);

    const bool firstAnchor = isUsed(ItemManager::ANCHOR_1);
    const bool secondAnchor = isUsed(ItemManager::ANCHOR_2);
    // The pictures count the anchors and do not tell them apart: with only ANCHOR_2 used, obj1
    // shows and obj2 stays hidden; with both used, both show.
    setShown(obj1, firstAnchor || secondAnchor);
    setShown(obj2, firstAnchor && secondAnchor);
    setShown(fish, book);
    setShown(obj, bride);

    const bool octopusGone = isUsed(ItemManager::BANDAGE);
    setOpaque(animal, !octopusGone);
    // While the octopus is there the spear shows but cannot be taken.
    item->setTouchEnabled(octopusGone && !isGot(ItemManager::SPEAR));
    // A tap on the octopus's place also reaches the spear below it.
    animal->setSwallowTouches(false);
    followBook();
}

void Castle::moveOctopus()
{
    // "greate.mp3" as the octopus has gone.
    if (!useItem(ItemManager::BANDAGE, OCTOPUS_IGNORE_SECONDS, GREATE_GAIN, OCTOPUS_DELAY_SECONDS + OCTOPUS_FADE_SECONDS))
        return;
    // Two fades of 1 s around a hold of 0.5 s take 2.5 s, just as long as the octopus needs below
    // with 1.5 s of waiting and 1 s of fading. OCTOPUS_IGNORE_SECONDS is 2.5 as well, so a change
    // to one of these has to be carried to the others.
    action->runAction(eng::Sequence::create(eng::FadeIn::create(ACTION_FADE_SECONDS),
                                            eng::DelayTime::create(ACTION_HOLD_SECONDS),
                                            eng::FadeOut::create(ACTION_FADE_SECONDS)));
    // The spear becomes touchable only after the fade. It needs no isGot check here, since it
    // could not be taken while the octopus was there.
    animal->runAction(eng::Sequence::create(eng::DelayTime::create(OCTOPUS_DELAY_SECONDS),
                                            eng::FadeOut::create(OCTOPUS_FADE_SECONDS),
                                            eng::CallFunc::create([this] { item->setTouchEnabled(true); })));
}

void Castle::close()
{
    showParticle();
    // The block of 2.5 s outlasts the 2 s until the castle closes, which keeps taps out while it
    // is on its way out.
    GameManager::getInstance()->createTouchBlockLayer(REFUSAL_BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::POWER_DOWN, REFUSAL_GAIN);
    closeSelf(REFUSAL_CLOSE_SECONDS);
}

void Castle::showParticle()
{
    eng::ParticleSystem* smoke = eng::ParticleSystem::create(Constants::Particle::SMOKE);
    smoke->resetSystem();
    const eng::Size window = eng::Director::getInstance().getWinSize();
    smoke->setPosition(window.width / 2.0f, window.height / 2.0f - SMOKE_BELOW_CENTRE);
    smoke->setScale(SMOKE_SCALE);
    addChild(smoke, SMOKE_Z_ORDER);
    runAfter(SMOKE_SECONDS, [smoke] { smoke->removeFromParent(); });
}

// Opaque with the bandage selected drives the octopus off, and opaque with anything else selected,
// or nothing, is refused. Transparent with the spear got plays a movie, and transparent without it
// does nothing here.
void Castle::tapOctopus()
{
    // The octopus is there while its picture is opaque, gone once it is transparent.
    if (isOpaque(animal) && isSelected(ItemManager::BANDAGE)) {
        moveOctopus();
    } else if (isTransparent(animal) && isGot(ItemManager::SPEAR)) {
        // The book is asked about first because it can only be given after the bride. With both
        // spent, BOOK_MOVIE leads to the couple; with the bride alone BRIDE_MOVIE, and with
        // neither FIRST_MOVIE, leads to the dolphin.
        if (isUsed(ItemManager::BOOK))
            playMovie(BOOK_MOVIE, 0.0f, &createView<BrideAndGroom>);
        else
            playMovie(isUsed(ItemManager::BRIDE) ? BRIDE_MOVIE : FIRST_MOVIE, 0.0f, &createView<DolphinView>);
    } else if (isOpaque(animal)) {
        close();
    }
    // Otherwise the octopus has gone and the tap reaches the spear below.
}

// Both times count from the call: with a delay of 0.5 s the next view arrives 1.5 s into the
// movie, with no delay 2 s into it. A delay has to stay below NEXT_VIEW_SECONDS, or the view would
// show before the movie covers it.
void Castle::playMovie(const char* file, float delaySeconds, ViewFactory next)
{
    const auto movie = [file] { Animator::getInstance()->showMovie(file, MOVIE_SECONDS); };
    if (delaySeconds > 0.0f)
        runAfter(delaySeconds, movie);
    else
        movie();
    runAfter(NEXT_VIEW_SECONDS, [this, next] { showNextLayer(next()); });
}

void Castle::followBook()
{
    if (isComplete(ProgressManager::CASTLE_MOVIE_SHOWN) || !isUsed(ItemManager::BOOK))
        return;
    // Marked before the movie starts, so that loadLayer running again, now or on a later visit,
    // returns at the check above.
    ProgressManager::getInstance()->complateCondition(ProgressManager::CASTLE_MOVIE_SHOWN);
    playMovie(BOOK_MOVIE, BOOK_MOVIE_DELAY_SECONDS, &createView<BrideAndGroom>);
}
