/*
 * Drives the views of the whale shark tank with simulated taps and a stepped clock, and checks
 * what they show, which items they spend and which views they open. A typical test first sets the
 * progress and the items through helpers of the base fixture, then opens the view. The timed tests
 * add up small advances from the tap onwards, so a step put in early shifts every later check.
 * Loops over states start over before each case, because progress and items would otherwise carry
 * on into the next one.
 */
#include "ObjectLayers/LeftWall/WhaleShark.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/GameManager.h"
#include "ObjectLayers/LeftWall/MannequinNearWhaleShark.h"
#include "ObjectLayers/LeftWall/Seal.h"
#include "ObjectLayers/LeftWall/WhaleSharkStomach.h"
#include "ObjectLayers/LeftWall/WhaleSharkView.h"
#include "ObjectLayers/LeftWall/WhiteBear.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/base/Log.h"
#include "tests/game/ObjectLayers/LeftWall/LeftWallTest.h"

namespace {

using game::test::LeftWallTest;

class WhaleSharkTest : public LeftWallTest {
protected:
    // The cast gives null for a node of another type, and callers use the result unchecked, so a
    // view passed here must have a particle system at that path.
    static const eng::ParticleSystem* particle(const ObjectLayer* view)
    {
        return dynamic_cast<const eng::ParticleSystem*>(viewNode(view, "front/particle"));
    }
    // Looked up again on each call, since the physics world belongs to whichever scene is running
    // at that moment.
    static const eng::PhysicsWorld* world() { return eng::Director::getInstance().getRunningScene()->getPhysicsWorld(); }
};

// Cases: states of the tank; what the hub shows.
TEST_F(WhaleSharkTest, TheTankShowsWhatHappenedBehindItsViews)
{
    struct Case {
        const char* name;
        std::function<void()> state;
        // The exact set expected among the four names asked for below: a name left out must be
        // hidden.
        std::set<std::string> shown;
    };
    const std::vector<Case> cases{
        {"new game", [] {}, {}},
        {"pepper thrown", [] { use(ItemManager::CHILI_PEPPER); }, {"particle"}},
        {"pepper thrown, then cleared",
         [] {
             // The pepper stays used after the clear, yet the fire is gone: the bonus rabbit takes
             // its place instead of joining it.
             use(ItemManager::CHILI_PEPPER);
             complete(ProgressManager::GAME_CLEAR);
         },
         {"rabbit"}},
        {"scissors used", [] { use(ItemManager::SCISSORS); }, {"obj"}},
        {"blue train opened", [] { complete(ProgressManager::BLUE_TRAIN_OPENED); }, {"fish"}},
        {"cleared, the piece found",
         [] {
             complete(ProgressManager::GAME_CLEAR);
             // Bonus pieces are numbered in an enum of their own but are kept by the item manager,
             // hence the cast.
             got(static_cast<ItemManager::ItemType>(BonusListLayer::WHALE_SHARK));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the state is set, or the pepper of one case would still count as thrown
        // in the next.
        startOver();
        c.state();
        const ObjectLayer* tank = open(WhaleSharkView::create());
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(shownAmong(tank, "front", {"fish", "obj", "rabbit", "particle"}), c.shown);
    }
}

TEST_F(WhaleSharkTest, TheTankOpensTheWhaleSharkTheBearAndTheMannequin)
{
    struct Case {
        const char* widget;
        std::function<bool()> opened;
    };
    const ObjectLayer* tank = open(WhaleSharkView::create());
    // One tank serves all three rounds, so each round has to end with the tank on top again.
    for (const Case& c : std::vector<Case>{{"whale", &isOnTop<WhaleShark>},
                                           {"bear", &isOnTop<WhiteBear>},
                                           {"right", &isOnTop<MannequinNearWhaleShark>}}) {
        SCOPED_TRACE(c.widget);
        tapView(tank, std::string("front/") + c.widget);
        frames(1);
        EXPECT_TRUE(c.opened());
        tapBack();
        advance(0.2);
        // Stops the whole test when the tank has not come back, since the next tap would land on
        // the wrong view.
        ASSERT_EQ(top(), tank);
    }
}

// The throw: the world's gravity and speed, the body, and what the picture does on the clock.
TEST_F(WhaleSharkTest, ThePepperFliesUpAndFallsBackUnderTheWorldsGravitySpinningAndShrinking)
{
    select(ItemManager::CHILI_PEPPER);
    const ObjectLayer* shark = open(WhaleShark::create());
    ASSERT_NE(shark, nullptr);
    auto* bullet = dynamic_cast<eng::ui::Widget*>(viewNode(shark, "front/bullet"));
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->isVisible());
    // Position and scale are read before the tap, because the throw changes both and the later
    // checks are relative to them.
    const eng::Vec2 start = bullet->getPosition();
    const float scale = bullet->getScale();
    EXPECT_FALSE(particle(shark)->isActive());
    // A baseline: the checks below count restarts from here and do not depend on how many the
    // opening caused.
    const unsigned restarts = particle(shark)->getRestartCount();

    tapView(shark, "front");
    EXPECT_EQ(world()->getGravity(), (eng::Vec2{0.0f, -500.0f}));
    EXPECT_EQ(world()->getSpeed(), 0.75f);
    EXPECT_TRUE(isBlocked());
    EXPECT_EQ(effectCount("jump.mp3"), 1);
    EXPECT_TRUE(isUsed(ItemManager::CHILI_PEPPER));
    EXPECT_FALSE(inBar(ItemManager::CHILI_PEPPER)) << "the pepper leaves the bar at once";
    EXPECT_TRUE(bullet->isVisible());
    const eng::PhysicsBody* body = bullet->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    // A quarter of the unscaled width, brought to the scale on screen: a picture 100 wide at scale
    // 0.5 would give a radius of 12.5.
    EXPECT_FLOAT_EQ(body->getRadius(), bullet->getContentSize().width * 0.25f * scale);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_EQ(body->getMass(), 50.0f);
    // With all three masks at zero the body neither collides nor reports contacts, so gravity
    // alone bends its flight.
    EXPECT_EQ(body->getCategoryBitmask(), 0);
    EXPECT_EQ(body->getCollisionBitmask(), 0);
    EXPECT_EQ(body->getContactTestBitmask(), 0);
    EXPECT_EQ(body->getMaterial().density, 10.0f);
    EXPECT_EQ(body->getMaterial().restitution, 0.5f);
    EXPECT_EQ(body->getMaterial().friction, 10.0f);
    EXPECT_EQ(body->getOffset(), eng::Vec2::ZERO);
    EXPECT_EQ(body->getVelocity(), (eng::Vec2{0.0f, 860.0f}));

    // Up at 860 points a second against 500 at three quarters of the clock: the top, about 740 points
    // up, comes after some 2.3 s.
    float highest = start.y;
    double topSeconds = 0.0;
    // Stepped frame by frame because the top has to be caught as it passes; topSeconds keeps the
    // time of the last frame that set a new maximum.
    for (int frame = 1; frame <= 174; ++frame) {  // 2.9 s
        frames(1);
        if (frame == 168) {  // 2.8 s
            // A tenth of a second before the end the spin must still be running and the fade not
            // yet begun, which shows that the two follow each other.
            EXPECT_LT(bullet->getRotation(), 1000.0f);
            EXPECT_EQ(bullet->getOpacity(), 255);
        }
        if (bullet->getPositionY() > highest) {
            highest = bullet->getPositionY();
            topSeconds = frame * FRAME;
        }
    }
    // 860² / (2 × 500) = 739.6 points. The climb lasts 860 / 500 = 1.72 seconds of the world,
    // which at speed 0.75 is 1.72 / 0.75 = 2.29 s on the clock.
    EXPECT_NEAR(highest - start.y, 740.0f, 10.0f);
    EXPECT_NEAR(topSeconds, 2.29, 0.05);
    EXPECT_FLOAT_EQ(bullet->getPositionX(), start.x);
    EXPECT_NEAR(bullet->getRotation(), 1000.0f, 0.01f) << "a spin to 1000 degrees in 2.9 s";
    advance(0.1 + FRAME);
    EXPECT_EQ(bullet->getOpacity(), 0) << "then a fade-out of 0.1 s";

    // 100 steps of 35 ms, from 0 s to 3.465 s, each to 0.965 of the scale.
    float shrunk = scale;
    // Rounded to float after each step instead of taken as one power, because the comparison below
    // is made to float precision. The result is about 0.028 of the starting scale.
    for (int step = 0; step < 100; ++step)
        shrunk = static_cast<float>(shrunk * 0.965);
    // 3.42 / 0.035 = 97.7, so steps 0 to 97 are done and two are still to come: the picture must
    // be larger than its final size.
    advance(0.4);  // 3.42 s
    EXPECT_GT(bullet->getScale(), shrunk);
    advance(0.1);  // 3.52 s
    EXPECT_FLOAT_EQ(bullet->getScale(), shrunk);

    // Just short of 4 s nothing of the after-effect may show, and taps must still be blocked; the
    // next advance crosses that mark.
    advance(0.35);  // 3.87 s
    EXPECT_FALSE(shown(shark, "front/eye"));
    EXPECT_EQ(particle(shark)->getRestartCount(), restarts);
    EXPECT_TRUE(isBlocked());
    advance(0.2);  // 4.07 s
    EXPECT_TRUE(shown(shark, "front/eye"));
    EXPECT_TRUE(particle(shark)->isActive());
    EXPECT_EQ(particle(shark)->getRestartCount(), restarts + 1);
    EXPECT_FALSE(isBlocked()) << "taps are swallowed for 4 s";
    // 4.07 s is about 3.05 seconds of the world: 860 × 3.05 − 250 × 3.05² is roughly 297 points
    // above the start, far below the 740 of the top.
    EXPECT_LT(bullet->getPositionY(), start.y + 400.0f) << "falling";
    EXPECT_FLOAT_EQ(bullet->getScale(), shrunk) << "no 101st step";
}

TEST_F(WhaleSharkTest, AfterTheThrowTheCottonCandyBuysTheShovel)
{
    // The feeding is open only once the pepper is used; the same tap with the candy before the
    // throw does nothing, as a later test shows.
    use(ItemManager::CHILI_PEPPER);
    select(ItemManager::COTTON_CANDY);
    const ObjectLayer* shark = open(WhaleShark::create());
    tapView(shark, "front");  // 0 s
    EXPECT_TRUE(isBlocked());
    advance(1.0 + FRAME);
    EXPECT_EQ(viewNode(shark, "front/action_")->getOpacity(), 255) << "the whale shark eats";
    // This advance and the next one bracket the sound between 1.47 s and 1.57 s after the tap.
    advance(0.45);  // 1.47 s
    EXPECT_EQ(effectCount("powerdown07.mp3"), 0);
    advance(0.1);  // 1.57 s
    EXPECT_EQ(effectCount("powerdown07.mp3"), 1);
    // The 1.57 is the time already run since the tap: 1.0, one frame, 0.45 and 0.1.
    expectExchange(ItemManager::COTTON_CANDY, ItemManager::SHOVEL, 1.57, 3.0, 3.2);
}

// Should the selection change while the whale shark eats, the cotton candy is still what it eats.
TEST_F(WhaleSharkTest, TheFeedingSpendsTheCottonCandyWhateverIsSelectedByThen)
{
    use(ItemManager::CHILI_PEPPER);
    // Selected first so that the match is already at hand when the selection has to change in
    // mid-feeding; the candy, selected last, is what the tap finds.
    select(ItemManager::MATCH);
    select(ItemManager::COTTON_CANDY);
    const ObjectLayer* shark = open(WhaleShark::create());
    tapView(shark, "front");
    // The feeding blocks input, so the block is lifted by hand to make the change of selection
    // possible at all.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    select(ItemManager::MATCH);
    // Without this check the test could pass with the candy still selected and prove nothing.
    ASSERT_EQ(bar()->getCurrentItemType(), ItemManager::MATCH);
    advance(3.1);
    EXPECT_TRUE(isUsed(ItemManager::COTTON_CANDY));
    EXPECT_FALSE(isUsed(ItemManager::MATCH));
    EXPECT_TRUE(inBar(ItemManager::MATCH));
    EXPECT_TRUE(isGot(ItemManager::SHOVEL));
}

// Cases: what is selected, and whether the pepper has been thrown; none of these taps does anything.
TEST_F(WhaleSharkTest, TheWhaleSharkIgnoresEveryOtherTap)
{
    struct Case {
        const char* name;
        bool thrown;
        // Zero stands for no selection, and the loop then leaves out the select call.
        ItemManager::ItemType selected;
    };
    for (const Case& c : std::vector<Case>{{"the cotton candy before the throw", false, ItemManager::COTTON_CANDY},
                                           {"another item", true, ItemManager::MATCH},
                                           {"nothing selected", true, ItemManager::ItemType{0}}}) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.thrown)
            use(ItemManager::CHILI_PEPPER);
        if (c.selected != 0)
            select(c.selected);
        const ObjectLayer* shark = open(WhaleShark::create());
        tapView(shark, "front");
        EXPECT_FALSE(isBlocked());
        // Longer than the feeding takes to bring the shovel, so an effect that is merely delayed
        // would be noticed as well.
        advance(3.5);
        EXPECT_EQ(effectCount("powerdown07.mp3") + effectCount("jump.mp3"), 0);
        EXPECT_FALSE(isUsed(ItemManager::COTTON_CANDY));
        EXPECT_FALSE(isGot(ItemManager::SHOVEL));
        EXPECT_EQ(top(), shark);
    }
}

// Cases: states of the close-up; what it shows, and whether the fire burns.
TEST_F(WhaleSharkTest, TheCloseUpShowsTheAfterEffectUntilTheClearAndTheWayIntoTheStomach)
{
    struct Case {
        const char* name;
        std::function<void()> state;
        std::set<std::string> shown;
        // Kept apart from the set of shown nodes because it is read from the particle system's
        // activity, not from its visibility.
        bool burning;
    };
    const std::vector<Case> cases{
        {"new game", [] {}, {}, false},
        {"pepper thrown", [] { use(ItemManager::CHILI_PEPPER); }, {"eye"}, true},
        {"pepper thrown, then cleared",
         [] {
             use(ItemManager::CHILI_PEPPER);
             complete(ProgressManager::GAME_CLEAR);
         },
         {"rabbit"}, false},
        {"blue train opened", [] { complete(ProgressManager::BLUE_TRAIN_OPENED); }, {"obj"}, false},
        {"cleared, the piece found",
         [] {
             complete(ProgressManager::GAME_CLEAR);
             got(static_cast<ItemManager::ItemType>(BonusListLayer::WHALE_SHARK));
         },
         {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        c.state();
        const ObjectLayer* shark = open(WhaleShark::create());
        ASSERT_NE(shark, nullptr);
        // The bullet is asked for but expected in no case: a view opened after the throw must not
        // show the pepper again.
        EXPECT_EQ(shownAmong(shark, "front", {"obj", "eye", "rabbit", "bullet"}), c.shown);
        EXPECT_EQ(particle(shark)->isActive(), c.burning);
    }
}

TEST_F(WhaleSharkTest, ComingBackAfterTheThrowRestartsTheFire)
{
    use(ItemManager::CHILI_PEPPER);
    // The pepper lights the fire, while this condition shows the "obj" spot that leads into the
    // stomach; the test needs both.
    complete(ProgressManager::BLUE_TRAIN_OPENED);
    const ObjectLayer* shark = open(WhaleShark::create());
    // Read after the opening, which may itself have started the fire, so that only the return is
    // counted.
    const unsigned restarts = particle(shark)->getRestartCount();
    tapView(shark, "front/obj");
    frames(1);
    ASSERT_TRUE(isOnTop<WhaleSharkStomach>());
    tapBack();
    advance(0.2);
    ASSERT_EQ(top(), shark);
    EXPECT_EQ(particle(shark)->getRestartCount(), restarts + 1);
    EXPECT_TRUE(particle(shark)->isActive());
}

TEST_F(WhaleSharkTest, AfterTheClearTheWhaleSharkHidesItsBonusPiece)
{
    complete(ProgressManager::GAME_CLEAR);
    const ObjectLayer* shark = open(WhaleShark::create());
    tapView(shark, "front/rabbit");
    // Leaves room for the spot's fade of 0.2 s, after which the piece is collected.
    advance(0.3);
    EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::WHALE_SHARK)));
}

TEST_F(WhaleSharkTest, TheScissorsFreeTheBearsWayToTheSeal)
{
    // Got before the bear opens, so that it can be selected later as the wrong item.
    got(ItemManager::MATCH);
    const ObjectLayer* bear = open(WhiteBear::create());
    ASSERT_NE(bear, nullptr);
    // The cut is hidden through its opacity, so the checks here read opacity and not visibility.
    EXPECT_EQ(viewNode(bear, "front/obj")->getOpacity(), 0);
    tapView(bear, "front/animal");
    select(ItemManager::MATCH);
    tapView(bear, "front/animal");
    frames(1);
    EXPECT_EQ(top(), bear) << "nothing, or another item, before the scissors";
    EXPECT_FALSE(isBlocked());

    select(ItemManager::SCISSORS);
    tapView(bear, "front/animal");
    EXPECT_TRUE(isUsed(ItemManager::SCISSORS));
    EXPECT_EQ(effectCount("scissors.mp3"), 1);
    // Use and snip come at once, but the success sound and the cut wait for a second, with input
    // blocked until then.
    EXPECT_EQ(effectCount("greate.mp3"), 0);
    EXPECT_TRUE(isBlocked());
    advance(1.0 + 2 * FRAME);
    EXPECT_EQ(effectCount("greate.mp3"), 1) << "1 s after the snip";
    EXPECT_EQ(viewNode(bear, "front/obj")->getOpacity(), 255);
    EXPECT_FALSE(isBlocked());
    // The tap that spends the scissors does not open the seal as well; that takes another tap.
    EXPECT_EQ(top(), bear);

    select(ItemManager::MATCH);
    tapView(bear, "front/animal");
    frames(1);
    EXPECT_TRUE(isOnTop<Seal>()) << "whatever is selected";
    EXPECT_FALSE(isUsed(ItemManager::MATCH));
}

TEST_F(WhaleSharkTest, OnALaterVisitTheBearOpensTheSealAtOnce)
{
    // The used scissors alone must restore the cut and the open way, with nothing selected.
    use(ItemManager::SCISSORS);
    const ObjectLayer* bear = open(WhiteBear::create());
    EXPECT_EQ(viewNode(bear, "front/obj")->getOpacity(), 255);
    tapView(bear, "front/animal");
    frames(1);
    EXPECT_TRUE(isOnTop<Seal>());
}

// Cases: every view of the tank, with its fish school.
TEST_F(WhaleSharkTest, EachViewLaysItsFishSchool)
{
    struct Case {
        const char* name;
        // A factory and not a finished view, so that each view is created only when its turn
        // comes.
        std::function<ObjectLayer*()> create;
        ObjectLayer::FishSchool school;
    };
    const std::vector<Case> cases{
        {"WhaleSharkView", [] { return WhaleSharkView::create(); }, {{216.0f, 610.0f, 90.0f, 180.0f}, 2.0f, 0.3f}},
        {"WhaleShark", [] { return WhaleShark::create(); }, {{183.0f, 411.0f, 110.0f, 130.0f}, 1.0f, 0.5f}},
        {"WhiteBear", [] { return WhiteBear::create(); }, {{462.0f, 847.0f, 360.0f, 250.0f}, 2.0f, 0.5f}},
        {"WhaleSharkStomach", [] { return WhaleSharkStomach::create(); }, {{380.0f, 100.0f, 520.0f, 200.0f}, 3.0f, 0.2f}},
        {"Seal", [] { return Seal::create(); }, {{562.0f, 948.0f, 160.0f, 280.0f}, 2.0f, 0.5f}},
        {"MannequinNearWhaleShark", [] { return MannequinNearWhaleShark::create(); },
         {{75.0f, 625.0f, 120.0f, 150.0f}, 2.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The views are opened one on top of another without starting over, so the school checked
        // must be that of the newest one.
        open(c.create());
        EXPECT_TRUE(isFishSchool(c.school));
    }
}

// A bear without its cut could spend the scissors and never open the way to the seal.
TEST_F(WhaleSharkTest, AWhiteBearWithoutItsCutPictureIsNotBuilt)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(WhiteBear::create(), nullptr);
    // A null result could have many causes; the logged node name shows that the missing cut is the
    // one.
    EXPECT_TRUE(eng::Log::contains("WhiteBear.csb: no node \"obj\""));
}

} // namespace
