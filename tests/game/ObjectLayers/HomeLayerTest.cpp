/*
 * Builds the main room on chosen saved states and checks the pictures, tap zones and views that
 * follow from them. The state is set through the managers before HomeLayer::create, because the
 * room settles what it shows while it is built. Pictures are named by their path below the room's
 * first child, which holds the four walls. Only the zone test runs the whole game scene and taps
 * its way through; the others look at the room by itself.
 */
#include "ObjectLayers/HomeLayer.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Item.h"
#include "ObjectLayers/BackWall/DoorView.h"
#include "ObjectLayers/BackWall/Refrigerator.h"
#include "ObjectLayers/LeftWall/Station.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/WhaleSharkView.h"
#include "ObjectLayers/RightWall/CeilingHole.h"
#include "ObjectLayers/RightWall/ForkliftDoor.h"
#include "ObjectLayers/RightWall/SharkDrawerView.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "host/ScreenScan.h"
#include "tests/game/support/GameScreenTest.h"

namespace {

using game::test::GameScreenTest;

// Every picture and marker whose visibility the main room derives from the saved state.
const std::vector<std::string> PICTURES{
    "front/pool", "front/animal", "front/obj",  "right/open", "right/shark",  "right/obj",
    "right/rabbit", "left/fish",  "left/green", "left/blue",  "left/rabbit",  "back/boat",
    "back/open",  "back/box",     "back/tv",    "back/rabbit", "back/bonus",
};

void complete(ProgressManager::ConditionType type)
{
    ProgressManager::getInstance()->complateCondition(type);
}

// Obtains the item before using it, so the store holds both marks, as it does after real play.
void use(ItemManager::ItemType type)
{
    Item* item = ItemManager::getInstance()->getItem(type);
    item->obtainItem();
    item->use();
    CsvManager::getInstance()->saveAll();
}

// Takes a number because the bonus pieces are given by id, such as 1101; the cast lets them go
// through getItem like the named items.
void get(int id)
{
    ItemManager::getInstance()->getItem(static_cast<ItemManager::ItemType>(id))->obtainItem();
    CsvManager::getInstance()->saveAll();
}

class HomeLayerTest : public GameScreenTest {
protected:
    // Reads each picture's own visible flag, so a picture on a hidden wall still counts as shown.
    // A missing path fails the test, but the loop goes on and reports the others too.
    static std::set<std::string> shownPictures(const HomeLayer* room)
    {
        std::set<std::string> shown;
        for (const std::string& path : PICTURES) {
            const eng::Node* node = nodeAt(room->getChildren().front(), path);
            if (node == nullptr)
                ADD_FAILURE() << "no " << path;
            else if (node->isVisible())
                shown.insert(path);
        }
        return shown;
    }
    static const eng::ParticleSystem* particle(const HomeLayer* room)
    {
        // The cast also gives null when the node is of another type, so callers check the result
        // before they use it.
        return dynamic_cast<const eng::ParticleSystem*>(nodeAt(room->getChildren().front(), "left/particle"));
    }
};

// Cases: states a game passes through, each built on a fresh store; the pictures that show in each.
TEST_F(HomeLayerTest, LoadLayerShowsEachWallFromTheSavedState)
{
    // The state function runs on a fresh store before the room is built. The set in shown is
    // complete: a picture missing from it must be hidden.
    struct Case {
        const char* name;
        std::function<void()> state;
        std::set<std::string> shown;
        bool particles;
    };
    // The base that the rows below are written against, as pictures added or taken away.
    const std::set<std::string> newGame{"right/shark", "back/boat", "back/box"};
    const std::set<std::string> rabbits{"right/rabbit", "left/rabbit", "back/rabbit"};
    // Base comes in by value, so the shared sets stay as they are. With newGame, right/obj added
    // and right/shark taken away, the result is right/obj, back/boat and back/box.
    auto with = [](std::set<std::string> base, const std::set<std::string>& more,
                   const std::set<std::string>& less = {}) {
        base.insert(more.begin(), more.end());
        for (const std::string& path : less)
            base.erase(path);
        return base;
    };
    const std::vector<Case> cases{
        {"new game", [] {}, newGame, false},
        {"front wall achieved",
         [] {
             use(ItemManager::AIR_PUMP);
             complete(ProgressManager::POOL_ANIMAL_APPEARED);
             use(ItemManager::SPEAR);
         },
         with(newGame, {"front/pool", "front/animal", "front/obj"}), false},
        {"forklift door and blue train opened",
         [] {
             complete(ProgressManager::FORKLIFT_DOOR_OPENED);
             complete(ProgressManager::BLUE_TRAIN_OPENED);
         },
         with(newGame, {"right/open", "left/fish"}), false},
        {"remote control used", [] { use(ItemManager::REMOCON); }, with(newGame, {"back/tv"}), false},
        {"match used after the remote",
         [] {
             // The match ends what the remote control started: back/tv is hidden again, and
             // right/obj shows in place of right/shark.
             use(ItemManager::REMOCON);
             use(ItemManager::MATCH);
         },
         with(newGame, {"right/obj"}, {"right/shark"}), false},
        {"cleared after the match",
         [] {
             // After the clear right/shark is back, now together with right/obj, and a rabbit
             // shows on three of the walls.
             use(ItemManager::MATCH);
             complete(ProgressManager::GAME_CLEAR);
         },
         with(with(newGame, {"right/obj"}), rabbits), false},
        {"every piece behind the walls got",
         [] {
             // With these three pieces got no rabbit is left, although the game is cleared.
             complete(ProgressManager::GAME_CLEAR);
             get(1101);
             get(1106);
             get(1108);
         },
         newGame, false},
        {"one piece got on each side",
         [] {
             // Piece 1108 alone hides right/rabbit and leaves the other two, so the rabbits do not
             // vanish together.
             complete(ProgressManager::GAME_CLEAR);
             get(1108);
         },
         with(newGame, {"left/rabbit", "back/rabbit"}), false},
        {"chili pepper used", [] { use(ItemManager::CHILI_PEPPER); }, newGame, true},
        {"chili pepper used, then cleared",
         [] {
             // The clear stops the particles that the chili pepper had started.
             use(ItemManager::CHILI_PEPPER);
             complete(ProgressManager::GAME_CLEAR);
         },
         with(newGame, rabbits), false},
        {"driver used", [] { use(ItemManager::DRIVER); }, with(newGame, {"back/open"}), false},
        {"submarine gone",
         [] {
             // The departure hides back/boat and also back/open, which the driver alone would
             // show.
             use(ItemManager::DRIVER);
             complete(ProgressManager::SUBMARINE_LEFT);
         },
         with(newGame, {}, {"back/boat"}), false},
        {"submarine gone, then cleared",
         [] {
             // After the clear back/boat is shown again, although the submarine has left.
             use(ItemManager::DRIVER);
             complete(ProgressManager::SUBMARINE_LEFT);
             complete(ProgressManager::GAME_CLEAR);
         },
         with(newGame, rabbits), false},
        {"bonus driver used",
         [] {
             // The bonus driver opens back/open a second time, now with back/bonus.
             use(ItemManager::DRIVER);
             complete(ProgressManager::SUBMARINE_LEFT);
             complete(ProgressManager::GAME_CLEAR);
             use(ItemManager::BONUS_DRIVER);
         },
         with(with(newGame, rabbits), {"back/open", "back/bonus"}), false},
        {"bonus driver used and its piece got",
         [] {
             // Getting piece 1104 hides back/bonus, while back/open stays.
             complete(ProgressManager::GAME_CLEAR);
             use(ItemManager::BONUS_DRIVER);
             get(1104);
         },
         with(with(newGame, rabbits), {"back/open"}), false},
        {"box got", [] { get(ItemManager::BOX); }, with(newGame, {}, {"back/box"}), false},
        {"green train called", [] { StationInput::currentPasswords = StationInput::GREEN; },
         with(newGame, {"left/green"}), false},
        {"blue train called", [] { StationInput::currentPasswords = StationInput::BLUE; },
         with(newGame, {"left/blue"}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without it the items and progress of earlier rows would add their pictures to this one.
        freshInstall();
        c.state();
        HomeLayer* room = HomeLayer::create();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(shownPictures(room), c.shown);
        ASSERT_NE(particle(room), nullptr);
        EXPECT_EQ(particle(room)->isActive(), c.particles);
    }
}

// The tap zones, each over half a wall, lie under the pictures of what the player achieved there, so
// that the screen shows every one of them.
TEST_F(HomeLayerTest, EveryPictureAWallShowsLiesOverItsTapZones)
{
    // Puts pictures on all four walls at once, so that a single room serves the whole check.
    use(ItemManager::AIR_PUMP);
    complete(ProgressManager::POOL_ANIMAL_APPEARED);
    use(ItemManager::SPEAR);
    complete(ProgressManager::FORKLIFT_DOOR_OPENED);
    complete(ProgressManager::BLUE_TRAIN_OPENED);
    use(ItemManager::REMOCON);
    use(ItemManager::DRIVER);
    StationInput::currentPasswords = StationInput::BLUE;
    // The scan works on a scene, so the room has to hang in one.
    eng::Scene* scene = eng::Scene::create();
    HomeLayer* room = HomeLayer::create();
    ASSERT_NE(room, nullptr);
    scene->addChild(room);
    eng::Node* walls = room->getChildren().front();
    const std::set<std::string> shown = shownPictures(room);
    // Guards the set-up: the 3 pictures of a new game, 3 on the front wall, right/open, left/fish,
    // left/blue, back/tv and back/open. With fewer, the loop below would pass while checking less.
    ASSERT_EQ(shown.size(), 11u);
    for (const char* wall : {"front", "right", "back", "left"}) {
        SCOPED_TRACE(wall);
        // Shows one wall at a time and moves it to the left edge, so that a picture is not missed
        // merely because its wall is hidden or off the screen.
        for (eng::Node* each : walls->getChildren()) {
            each->setVisible(each->getName() == wall);
            each->setPositionX(0.0f);
        }
        const host::ScreenScan scan(scene);
        std::set<std::string> listed;
        for (const host::ScreenScan::Picture& picture : scan.getPictures())
            listed.insert(picture.path.substr(picture.path.find('/') + 1));  // below the layout's root
        // The other walls are hidden in this pass, so only the pictures of the current wall are
        // looked for.
        for (const std::string& path : shown) {
            if (path.starts_with(std::string(wall) + "/")) {
                EXPECT_EQ(listed.count(path), 1u) << path;
            }
        }
    }
}

TEST_F(HomeLayerTest, StartsOnTheFrontWallWithTheOtherWallsHidden)
{
    const HomeLayer* room = HomeLayer::create();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getContentSize(), (eng::Size{2560.0f, 736.0f}));
    for (const char* wall : {"front", "right", "back", "left"})
        EXPECT_EQ(nodeAt(room->getChildren().front(), wall)->isVisible(), std::string(wall) == "front") << wall;
}

// A function template, so that its address for each view type fits the plain function pointer in
// the Zone table.
template <class T>
bool isView(const ObjectLayer* view)
{
    return dynamic_cast<const T*>(view) != nullptr;
}

// Cases: the zones of the right, back and left walls (the front wall's have their own test), each
// reached by turning right from the front, and the views they open.
TEST_F(HomeLayerTest, EachZoneOpensItsView)
{
    struct Zone {
        int turns;
        const char* path;
        bool (*opened)(const ObjectLayer*);
    };
    // Rows must be ordered by turns, because the loop below turns only to the right and never
    // back.
    const std::vector<Zone> zones{
        {1, "right/left", &isView<SharkDrawerView>}, {1, "right/obj", &isView<CeilingHole>},
        {1, "right/right", &isView<ForkliftDoor>},   {2, "back/left", &isView<DoorView>},
        {2, "back/right", &isView<Refrigerator>},    {3, "left/left", &isView<Station>},
        {3, "left/right", &isView<WhaleSharkView>},
    };
    use(ItemManager::MATCH);  // the ceiling's zone shows only then
    GameScene* scene = runGame();
    advance(2.1);
    // Kept across the rows, as closing a view returns to the wall it was opened from. From
    // right/right to back/left, for example, takes one more turn.
    int turned = 0;
    for (const Zone& zone : zones) {
        SCOPED_TRACE(zone.path);
        for (; turned < zone.turns; ++turned) {
            tapSceneNode("footer/right");
            advance(0.25);
        }
        tapNode(homeNode(zone.path));
        frames(1);
        // The room and the view just opened.
        ASSERT_EQ(scene->getObjectLayers().size(), 2u);
        EXPECT_TRUE(zone.opened(scene->getObjectLayers().back()));
        // The view has to be gone before the next row, or that row would count three layers.
        tapSceneNode("footer/back");
        advance(0.25);
    }
}

// Cases: a layout without one of the walls, and one without a picture.
TEST_F(HomeLayerTest, DamagedLayoutIsNamedInTheLog)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(HomeLayer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("HomeLayer.csb: no node \"left\""));

    restart();
    useFixtureTables("brokenHome");
    // Drops the messages of the first layout, so that the next check sees only what this one logs.
    eng::Log::clear();
    HomeLayer* room = HomeLayer::create();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(eng::Log::contains("HomeLayer.csb: no node \"tv\""));
    // Asks for the very picture this layout lacks: loadLayer has to pass over it and still show
    // the rest of the wall.
    use(ItemManager::REMOCON);
    room->loadLayer();
    EXPECT_TRUE(nodeAt(room->getChildren().front(), "back/box")->isVisible());
}

} // namespace
