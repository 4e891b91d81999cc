/*
 * Walks the views of the front wall as tables of cases. The first test opens a hub, taps one zone,
 * and checks which view comes on top and that the hub is hidden and then restored. The second lays
 * a known fish school, opens a view and checks whether the school was replaced. The third loads
 * broken layouts to separate views that cannot be built from one that opens without its moving
 * node. The templates isA and make give the tables one plain function per view type, and
 * startOver() keeps the cases independent.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Manager/GameManager.h"
#include "ObjectLayers/FrontWall/AnemoneDrawer.h"
#include "ObjectLayers/FrontWall/AnemoneFish.h"
#include "ObjectLayers/FrontWall/AnemoneFishView.h"
#include "ObjectLayers/FrontWall/HomePool.h"
#include "ObjectLayers/FrontWall/HomePoolView.h"
#include "ObjectLayers/FrontWall/Mannequin1.h"
#include "ObjectLayers/FrontWall/Mannequin2.h"
#include "ObjectLayers/FrontWall/Mannequin3.h"
#include "ObjectLayers/FrontWall/PoolBottle.h"
#include "ObjectLayers/FrontWall/PoolView.h"
#include "ObjectLayers/FrontWall/Poseidon.h"
#include "ObjectLayers/FrontWall/Whale.h"
#include "ObjectLayers/FrontWall/WhaleView.h"
#include "engine/base/Log.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::RoomViewTest;
using FishSchool = ObjectLayer::FishSchool;

// False for a null view as well, because a dynamic_cast of null gives null.
template <class T>
bool isA(const ObjectLayer* view)
{
    return dynamic_cast<const T*>(view) != nullptr;
}

// Returns the base pointer, so factories of different views share one signature in the tables.
template <class T>
ObjectLayer* make()
{
    return T::create();
}

using FrontWallTest = RoomViewTest;

// Cases: every tap zone of the main room's front wall and of the hubs behind it; the view it opens.
TEST_F(FrontWallTest, EveryZoneOpensItsViewAndTheViewBelowComesBackAfterIt)
{
    struct Case {
        std::function<ObjectLayer*()> hub;  // null: the main room
        std::string zone;
        std::function<bool(const ObjectLayer*)> opens;
    };
    // The same zone name leads to different views depending on the hub: front/obj stands in four
    // rows. A row is therefore a pair of hub and zone.
    const std::vector<Case> cases{
        {nullptr, "front/left", isA<PoolView>},
        {nullptr, "front/right", isA<HomePoolView>},
        {make<PoolView>, "front/1", isA<Mannequin1>},
        {make<PoolView>, "front/2", isA<Mannequin2>},
        {make<PoolView>, "front/3", isA<Mannequin3>},
        {make<PoolView>, "front/bottle", isA<PoolBottle>},
        {make<PoolView>, "front/obj", isA<Poseidon>},
        {make<HomePoolView>, "front/drawer", isA<AnemoneFishView>},
        {make<HomePoolView>, "front/obj", isA<WhaleView>},
        {make<HomePoolView>, "front/pool", isA<HomePool>},  // transparent, and tappable all the same
        {make<AnemoneFishView>, "front/drawer", isA<AnemoneDrawer>},
        {make<AnemoneFishView>, "front/obj", isA<WhaleView>},
        {make<AnemoneFishView>, "front/fish", isA<AnemoneFish>},
        {make<WhaleView>, "front/obj", isA<Whale>},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The index is in the trace because the zone name alone does not identify a row.
        SCOPED_TRACE("case " + std::to_string(i) + ", " + c.zone);
        startOver();
        // An empty function tests as false, and after startOver() the main room is the top layer.
        const ObjectLayer* hub = c.hub ? open(c.hub()) : top();
        ASSERT_NE(hub, nullptr);
        // The depth is measured, since it is 1 in the main room and 2 in a hub; in both cases the
        // tap has to add exactly one layer.
        const size_t below = stackSize();
        tapView(hub, c.zone);
        frames(1);
        ASSERT_EQ(stackSize(), below + 1);
        EXPECT_TRUE(c.opens(top()));
        EXPECT_FALSE(hub->isVisible()) << "hidden below the view it opened";
        tapBack();
        EXPECT_EQ(top(), hub);
        EXPECT_TRUE(hub->isVisible());
    }
}

// Cases: every view of the front wall, opened over a school laid before; the school it lays, or none.
TEST_F(FrontWallTest, EveryViewLaysItsFishSchoolOrLeavesThePreviousOne)
{
    // It has to differ from the schools in the table, or a view that lays nothing could pass as
    // one that lays its own.
    const FishSchool before{{320.0f, 400.0f, 200.0f, 120.0f}, 1.0f, 0.05f};
    // The value nullopt marks a view that must leave the earlier school in place.
    const std::vector<std::pair<std::function<ObjectLayer*()>, std::optional<FishSchool>>> cases{
        {make<PoolView>, FishSchool{{320.0f, 610.0f, 250.0f, 150.0f}, 1.0f, 0.3f}},
        {make<Mannequin1>, FishSchool{{440.0f, 544.0f, 400.0f, 280.0f}, 2.0f, 0.5f}},
        {make<Mannequin2>, FishSchool{{333.0f, 544.0f, 450.0f, 280.0f}, 2.0f, 0.5f}},
        {make<Mannequin3>, FishSchool{{200.0f, 555.0f, 400.0f, 300.0f}, 2.0f, 0.5f}},
        {make<PoolBottle>, std::nullopt},
        {make<Poseidon>, FishSchool{{125.0f, 1085.0f, 100.0f, 100.0f}, 3.0f, 0.5f}},
        {make<HomePoolView>, FishSchool{{320.0f, 670.0f, 480.0f, 300.0f}, 2.0f, 0.5f}},
        {make<HomePool>, std::nullopt},
        {make<AnemoneFishView>, FishSchool{{320.0f, 780.0f, 640.0f, 550.0f}, 3.0f, 0.7f}},
        {make<AnemoneFish>, FishSchool{{320.0f, 620.0f, 640.0f, 850.0f}, 4.0f, 1.0f}},
        {make<WhaleView>, FishSchool{{408.0f, 976.0f, 400.0f, 300.0f}, 2.0f, 0.7f}},
        {make<Whale>, std::nullopt},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        startOver();
        GameManager::getInstance()->setupFish(before.area, before.seconds, before.scale);
        // Shows that the starting school is in effect, so that a match after the view opens means
        // something.
        ASSERT_TRUE(isFishSchool(before));
        open(cases[i].first());
        const std::optional<FishSchool>& school = cases[i].second;
        // PoolBottle has no school of its own, so before is expected to remain; Mannequin1 must
        // have replaced it with its own.
        EXPECT_TRUE(isFishSchool(school.value_or(before)));
        if (school) {
            EXPECT_FALSE(isFishSchool(before));
        }
    }
}

// Cases: a layout without the node whose opacity a view's taps read, and one without a moving node,
// which the view does without.
TEST_F(FrontWallTest, AViewWhoseLayoutLacksANodeItNeedsIsNotBuiltAndOneThatMovesNothingStillOpens)
{
    // Swapped in before the views are created, because they look up their nodes while being built.
    useFixtureTables("brokenFrontWall");
    EXPECT_EQ(Poseidon::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("Poseidon.csb: no node \"obj\""));
    EXPECT_EQ(HomePool::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("HomePool.csb: no node \"obj\""));

    // The missing eye is logged but does not stop the view, unlike the missing obj of the two
    // views above.
    WhaleView* whale = open(WhaleView::create());
    ASSERT_NE(whale, nullptr);
    EXPECT_TRUE(eng::Log::contains("WhaleView.csb: no node \"eye\""));
    // Eleven seconds is longer than the eye's cycle of 10.5 s, so a full round passes without the
    // node before the tap shows that the view still works.
    advance(11.0);
    tapView(whale, "front/obj");
    frames(1);
    EXPECT_TRUE(isA<Whale>(top()));
}

} // namespace
