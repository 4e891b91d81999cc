/*
 * Builds the room of four walls and shows the game's progress on them. init stores the walls in
 * views, then one lookUp method per wall finds its pictures and binds its tap areas to the views
 * they open. loadLayer comes last and shows or hides the pictures from items, conditions, the
 * station's entry and the bonus pieces. It works everything out afresh, so it can run again after
 * any change.
 */
#include "ObjectLayers/HomeLayer.h"

#include <array>

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "ObjectLayers/BackWall/DoorView.h"
#include "ObjectLayers/BackWall/Refrigerator.h"
#include "ObjectLayers/FrontWall/HomePoolView.h"
#include "ObjectLayers/FrontWall/PoolView.h"
#include "ObjectLayers/LeftWall/Station.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/WhaleSharkView.h"
#include "ObjectLayers/RightWall/CeilingHole.h"
#include "ObjectLayers/RightWall/ForkliftDoor.h"
#include "ObjectLayers/RightWall/SharkDrawerView.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

// The four walls side by side.
constexpr float ROOM_WIDTH = 2560.0f;
constexpr float ROOM_HEIGHT = 736.0f;

} // namespace

const std::string HomeLayer::LAYER_NAME = "HomeLayer.csb";

HomeLayer* HomeLayer::create()
{
    return eng::createObject<HomeLayer>();
}

bool HomeLayer::init()
{
    if (!loadLayout(LAYER_NAME, eng::Rect{0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT}))
        return false;

    // The order is fixed: the calls below take front, right, back and left as 0 to 3.
    const std::array<const char*, 4> wallNames{Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT};
    for (const char* wallName : wallNames) {
        auto* wall = rootChild<eng::ui::Widget>(wallName);
        if (wall == nullptr)
            return false;
        // views is empty only for the first wall, so the front starts visible and the others
        // hidden. The test must stay before the pushBack.
        wall->setVisible(views.empty());
        views.pushBack(wall);
    }
    lookUpFront(views.at(0));
    lookUpRight(views.at(1));
    lookUpBack(views.at(2));
    lookUpLeft(views.at(3));
    loadLayer();
    return true;
}

void HomeLayer::loadLayer()
{
    const bool cleared = isCleared();

    setShown(pool, isUsed(ItemManager::AIR_PUMP));
    setShown(animal, isComplete(ProgressManager::POOL_ANIMAL_APPEARED));
    setShown(frontObj, isUsed(ItemManager::SPEAR));

    setShown(rightOpen, isComplete(ProgressManager::FORKLIFT_DOOR_OPENED));
    // The shark goes when the match is used and comes back after the clear, when it shows together
    // with rightObj.
    setShown(shark, !isUsed(ItemManager::MATCH) || cleared);
    setShown(rightObj, isUsed(ItemManager::MATCH));
    setShown(rightRabbit, isPieceHidden(BonusListLayer::WHALE_ON_TV));

    setShown(fish, isComplete(ProgressManager::BLUE_TRAIN_OPENED));
    // The whole entry is compared, so one that equals neither constant lights neither picture.
    setShown(green, StationInput::currentPasswords == StationInput::GREEN);
    setShown(blue, StationInput::currentPasswords == StationInput::BLUE);
    setShown(leftRabbit, isPieceHidden(BonusListLayer::WHALE_SHARK));
    // Called directly and not through setShown, hence the null check. After the clear the
    // particles stay off, although the chili pepper still counts as used.
    if (particle != nullptr) {
        if (isUsed(ItemManager::CHILI_PEPPER) && !cleared)
            particle->resetSystem();
        else
            particle->stopSystem();
    }

    const bool submarineLeft = isComplete(ProgressManager::SUBMARINE_LEFT);
    // Gone once the submarine has left, but back after the clear.
    setShown(boat, !submarineLeft || cleared);
    // Open from the use of the driver until the submarine leaves, then shut, and open again once
    // the bonus driver is used.
    setShown(backOpen, (isUsed(ItemManager::DRIVER) && !submarineLeft) || isUsed(ItemManager::BONUS_DRIVER));
    setShown(box, !isGot(ItemManager::BOX));
    // The television is on only between the use of the remote control and that of the match.
    setShown(tv, isUsed(ItemManager::REMOCON) && !isUsed(ItemManager::MATCH));
    setShown(backRabbit, isPieceHidden(BonusListLayer::TREASURE_BOX));
    // Shown from the use of the bonus driver until the piece is got. Its number is cast because
    // isGot takes an item type.
    setShown(bonus, isUsed(ItemManager::BONUS_DRIVER) && !isGot(static_cast<ItemManager::ItemType>(BonusListLayer::SUBMARINE)));
}

// Only the left and right areas take taps here; the other three are pictures that loadLayer shows
// or hides.
void HomeLayer::lookUpFront(eng::ui::Widget* wall)
{
    pool = child<eng::ui::ImageView>(wall, Name::POOL);
    animal = child<eng::ui::ImageView>(wall, Name::ANIMAL);
    frontObj = child<eng::ui::ImageView>(wall, Name::OBJ);
    frontLeft = child<eng::ui::ImageView>(wall, Name::LEFT);
    frontRight = child<eng::ui::ImageView>(wall, Name::RIGHT);
    setNextLayerEvent(frontLeft, &createView<PoolView>);
    setNextLayerEvent(frontRight, &createView<HomePoolView>);
}

// The object on this wall is both a picture and a tap area: loadLayer hides it until the match is
// used, so the ceiling hole cannot be opened before then.
void HomeLayer::lookUpRight(eng::ui::Widget* wall)
{
    rightOpen = child<eng::ui::ImageView>(wall, Name::OPEN);
    shark = child<eng::ui::ImageView>(wall, Name::SHARK);
    rightObj = child<eng::ui::ImageView>(wall, Name::OBJ);
    rightLeft = child<eng::ui::ImageView>(wall, Name::LEFT);
    rightRight = child<eng::ui::ImageView>(wall, Name::RIGHT);
    rightRabbit = child<eng::ui::ImageView>(wall, Name::RABBIT);
    setNextLayerEvent(rightObj, &createView<CeilingHole>);
    setNextLayerEvent(rightLeft, &createView<SharkDrawerView>);
    setNextLayerEvent(rightRight, &createView<ForkliftDoor>);
}

void HomeLayer::lookUpLeft(eng::ui::Widget* wall)
{
    fish = child<eng::ui::ImageView>(wall, Name::FISH);
    green = child<eng::ui::ImageView>(wall, Name::GREEN);
    blue = child<eng::ui::ImageView>(wall, Name::BLUE);
    leftLeft = child<eng::ui::ImageView>(wall, Name::LEFT);
    leftRight = child<eng::ui::ImageView>(wall, Name::RIGHT);
    leftRabbit = child<eng::ui::ImageView>(wall, Name::RABBIT);
    // The one lookup here that is not an image, as loadLayer starts and stops it.
    particle = child<eng::ParticleSystem>(wall, Name::PARTICLE);
    setNextLayerEvent(leftLeft, &createView<Station>);
    setNextLayerEvent(leftRight, &createView<WhaleSharkView>);
}

// The bonus piece and the rabbit get no event here; only the left and right areas open views.
void HomeLayer::lookUpBack(eng::ui::Widget* wall)
{
    boat = child<eng::ui::ImageView>(wall, Name::BOAT);
    backOpen = child<eng::ui::ImageView>(wall, Name::OPEN);
    box = child<eng::ui::ImageView>(wall, Name::BOX);
    tv = child<eng::ui::ImageView>(wall, Name::TV);
    backLeft = child<eng::ui::ImageView>(wall, Name::LEFT);
    backRight = child<eng::ui::ImageView>(wall, Name::RIGHT);
    backRabbit = child<eng::ui::ImageView>(wall, Name::RABBIT);
    bonus = child<eng::ui::ImageView>(wall, Name::BONUS);
    setNextLayerEvent(backLeft, &createView<DoorView>);
    setNextLayerEvent(backRight, &createView<Refrigerator>);
}
