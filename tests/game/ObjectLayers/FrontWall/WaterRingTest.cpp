/*
 * Checks the rings that rise in the pool views, and the clue rings of the anemone fish, against
 * the motion worked out from a WaterRing row. Rings are found among a view's children, so front is
 * the oldest still on view and back the newest. Each new ring plays one pouring sound, which lets
 * a test count the rings made even after some have gone. The expected place and size follow from a
 * ring's age, so the advances are chosen around the moments when rings start and end.
 */
#include "ObjectLayers/FrontWall/WaterRing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/FrontWall/AnemoneFish.h"
#include "ObjectLayers/FrontWall/AnemoneFishView.h"
#include "ObjectLayers/FrontWall/HomePool.h"
#include "ObjectLayers/FrontWall/HomePoolView.h"
#include "engine/platform/Audio.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::RoomViewTest;

constexpr char POURING[] = "water.m4a";

class WaterRingTest : public RoomViewTest {
protected:
    // The rings on view, oldest first.
    static std::vector<const eng::ui::ImageView*> rings(const ObjectLayer* view)
    {
        std::vector<const eng::ui::ImageView*> found;
        for (const eng::Node* child : view->getChildren()) {
            const auto* image = dynamic_cast<const eng::ui::ImageView*>(child);
            if (image != nullptr && image->getTextureFile() == "WaterRing.png")
                found.push_back(image);
        }
        return found;
    }
    // ring stands as a ring of row does ageSeconds after it was made, give or take a frame
    static void expectRing(const eng::ui::ImageView* ring, const WaterRing& row, double ageSeconds)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(ring, nullptr);
        const auto age = static_cast<float>(ageSeconds);
        // Both speeds are constant: 800 in 10 s is 80 a second, so a ring 1.5 s old stands 120
        // above its start.
        const float riseSpeed = row.riseHeight / row.riseSeconds;
        const float growthSpeed = (row.targetScale - row.startScale) / row.scaleSeconds;
        EXPECT_FLOAT_EQ(ring->getPositionX(), row.position.x);
        // The tolerance is the way covered in one frame, with 1% on top for rounding.
        EXPECT_NEAR(ring->getPositionY(), row.position.y + riseSpeed * age, riseSpeed * FRAME * 1.01);
        // Growth ends at scaleSeconds while the rise goes on, hence the min. The 1e-6 keeps some
        // tolerance for a ring whose start and target scale are equal.
        EXPECT_NEAR(ring->getScale(), row.startScale + growthSpeed * std::min(age, row.scaleSeconds),
                    std::abs(growthSpeed) * FRAME * 1.01 + 1e-6);
        EXPECT_EQ(ring->getOpacity(), 178);
    }
};

// Cases: the two pools; the first ring, the ring that follows on each period, and the period.
TEST_F(WaterRingTest, EachPoolLetsARingRiseAtOnceAndThenOneOnEachPeriod)
{
    struct Case {
        const char* name;
        std::function<ObjectLayer*()> create;
        WaterRing first;
        WaterRing next;
        double periodSeconds;
    };
    const std::vector<Case> cases{
        {"HomePoolView", [] { return HomePoolView::create(); }, {{380.0f, 607.0f}, 0.01f, 0.05f, 1.5f, 800.0f, 10.0f},
         {{358.0f, 471.0f}, 0.01f, 0.05f, 1.5f, 700.0f, 10.0f}, 1.5},
        {"AnemoneFishView", [] { return AnemoneFishView::create(); }, {{380.0f, 607.0f}, 0.05f, 0.2f, 1.5f, 700.0f, 5.0f},
         {{380.0f, 607.0f}, 0.05f, 0.2f, 1.5f, 700.0f, 5.0f}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        const ObjectLayer* view = open(c.create());
        ASSERT_NE(view, nullptr);
        double now = FRAME;  // the view was built a frame ago
        ASSERT_EQ(rings(view).size(), 1u);
        ASSERT_EQ(effectCount(POURING), 1);
        EXPECT_FLOAT_EQ(eng::Audio::getInstance().getPlayedEffects().back().gain, 1.0f);
        const eng::ui::ImageView* first = rings(view).front();
        expectRing(first, c.first, now);

        // Brings the first ring to one frame before the period, when the second must not be there
        // yet.
        advance(c.periodSeconds - 2 * FRAME);
        now += c.periodSeconds - 2 * FRAME;
        EXPECT_EQ(rings(view).size(), 1u);
        advance(2 * FRAME);
        now += 2 * FRAME;
        ASSERT_EQ(rings(view).size(), 2u);
        EXPECT_EQ(effectCount(POURING), 2);
        const eng::ui::ImageView* second = rings(view).back();
        // The second ring was made when the period ended, so it is one frame old here.
        expectRing(second, c.next, now - c.periodSeconds);

        // Both rings are now past their growth: with a 1.5 s period the first is 3 s old and the
        // second 1.5 s, each plus a frame.
        advance(c.first.scaleSeconds);
        now += c.first.scaleSeconds;
        expectRing(first, c.first, now);
        expectRing(second, c.next, now - c.periodSeconds);

        // Each ring takes itself away at the top of its rise.
        advance(c.first.riseSeconds - now - FRAME);
        // One frame before the first ring's rise ends. More rings have joined by now, so the check
        // is on which ring is the oldest and not on their number.
        EXPECT_EQ(rings(view).front(), first);
        advance(2 * FRAME);
        EXPECT_EQ(rings(view).front(), second);
    }
}

TEST_F(WaterRingTest, TheAnemoneFishsFourRingsTellTheCentreLockEveryTenSeconds)
{
    const ObjectLayer* fish = open(AnemoneFish::create());
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(rings(fish).empty());
    // The centre lock's answer is 3 2 1 2: a ring grows to a tenth of its bar's square, and a bar of 1
    // keeps the start scale.
    const std::vector<float> scales{0.9f, 0.4f, 0.1f, 0.4f};
    const auto clue = [](float scale) { return WaterRing{{554.0f, 350.0f}, 0.1f, scale, 1.2f, 700.0f, 5.0f}; };
    for (size_t i = 0; i < scales.size(); ++i) {
        SCOPED_TRACE("ring " + std::to_string(i));
        // Each pass takes 1.5 s, 0.3 s here and 1.2 s of growth below, so the rings start at 0.5,
        // 2, 3.5 and 5 s and the loop ends at 6.2 s.
        advance(i == 0 ? 0.5 : 1.5 - 1.2);
        ASSERT_EQ(rings(fish).size(), i + 1);
        EXPECT_EQ(effectCount(POURING), static_cast<int>(i) + 1);
        const eng::ui::ImageView* ring = rings(fish).back();
        expectRing(ring, clue(scales[i]), 0.0);
        advance(1.2);
        expectRing(ring, clue(scales[i]), 1.2);
    }
    // 6.2 s: the first ring, made at 0.5 s, has risen its 5 s and gone.
    EXPECT_EQ(rings(fish).size(), 3u);
    // Two frames before 10.5 s. The fourth ring, made at 5 s, ended its rise at 10 s, so the view
    // is empty.
    advance(10.5 - 6.2 - 2 * FRAME);
    EXPECT_EQ(effectCount(POURING), 4);
    EXPECT_TRUE(rings(fish).empty());
    advance(2 * FRAME);
    EXPECT_EQ(effectCount(POURING), 5) << "the next series starts at 10 s, its first ring 0.5 s later";
    expectRing(rings(fish).back(), clue(0.9f), 0.0);
}

TEST_F(WaterRingTest, RingsGoOnUnderACloseUpAndStopWhenTheirViewCloses)
{
    const ObjectLayer* hub = open(HomePoolView::create());
    open(HomePool::create());
    advance(3.0);
    EXPECT_EQ(effectCount(POURING), 3) << "at 0, 1.5 and 3 s, while the close-up covers the hub";
    EXPECT_EQ(rings(hub).size(), 3u);
    tapBack();
    tapBack();
    advance(0.2);
    // Counted once both views have closed; the 5 s that follow would hold at least three more
    // rings of the 1.5 s period.
    const int heard = effectCount(POURING);
    advance(5.0);
    EXPECT_EQ(effectCount(POURING), heard);
    EXPECT_EQ(stackSize(), 1u);
}

} // namespace
