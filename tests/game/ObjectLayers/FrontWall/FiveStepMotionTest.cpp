#include "ObjectLayers/FrontWall/FiveStepMotion.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/FrontWall/Whale.h"
#include "ObjectLayers/FrontWall/WhaleView.h"
#include "tests/game/support/RoomViewTest.h"

namespace {

using game::test::RoomViewTest;

class FiveStepMotionTest : public RoomViewTest {
protected:
    static void expectAt(const eng::Node* node, const eng::Vec2& point)
    {
        EXPECT_NEAR(node->getPositionX(), point.x, 0.05f);
        EXPECT_NEAR(node->getPositionY(), point.y, 0.05f);
    }
};

// Cases: the whale's eye and the whale; where the node stands at each moment of two cycles.
TEST_F(FiveStepMotionTest, TheEyeAndTheWhaleDartToTheirFourPointsInTenAndAHalfSecondCycles)
{
    struct Case {
        const char* name;
        std::function<ObjectLayer*()> create;
        std::string node;
        eng::Vec2 start;
        FiveStepMotion motion;
    };
    const std::vector<Case> cases{
        {"WhaleView", [] { return WhaleView::create(); }, "eye", {358.0f, 400.0f},
         {{358.0f, 399.0f}, {{{353.0f, 405.0f}, {364.0f, 405.0f}, {361.0f, 393.0f}, {352.0f, 394.0f}}}}},
        {"Whale", [] { return Whale::create(); }, "obj", {332.0f, 377.0f},
         {{332.0f, 377.0f}, {{{306.0f, 432.0f}, {379.0f, 434.0f}, {364.0f, 327.0f}, {291.0f, 325.0f}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        const ObjectLayer* view = open(c.create());
        ASSERT_NE(view, nullptr);
        const eng::Node* node = viewNode(view, c.node);
        const eng::Vec2 home = c.motion.home;
        const auto& p = c.motion.points;
        expectAt(node, c.start);
        // Each dart: a 0.5 s pause, 0.5 s out and 0.5 s back, eased in and out.
        const std::vector<std::pair<double, eng::Vec2>> stops{
            {0.5, c.start}, {0.6, c.start + (p[0] - c.start) * 0.08f}, {0.75, c.start + (p[0] - c.start) * 0.5f},
            {1.0, p[0]},    {1.5, home},  {2.0, home},  {2.5, p[1]},  {3.0, home},  {4.0, p[2]},
            {4.5, home},    {5.5, p[3]},  {6.0, home},  {7.0, p[1]},  {7.5, home},  {10.5, home},
            {11.0, home},   {11.5, p[0]}, {12.0, home}, {13.0, p[1]},
        };
        // The view was built a frame ago.
        double now = FRAME;
        for (const auto& [seconds, point] : stops) {
            SCOPED_TRACE("at " + std::to_string(seconds) + " s");
            advance(seconds - now);
            now = seconds;
            expectAt(node, point);
        }
    }
}

TEST_F(FiveStepMotionTest, TheEyeMovesOnUnderTheCloseUpAndStartsOverWhenTheViewComesBack)
{
    const ObjectLayer* view = open(WhaleView::create());
    const eng::Node* eye = viewNode(view, "eye");
    advance(2.0 - FRAME);
    tapView(view, "front/obj");
    frames(1);
    ASSERT_NE(dynamic_cast<Whale*>(top()), nullptr);
    advance(2.0 - FRAME);
    // 4 s in, at its third point, under the close-up
    expectAt(eye, {361.0f, 393.0f});
    tapBack();
    // The cycle starts over from the eye's start, where it rests for the first 0.5 s.
    expectAt(eye, {358.0f, 400.0f});
    advance(0.5);
    expectAt(eye, {358.0f, 400.0f});
    advance(0.5);
    expectAt(eye, {353.0f, 405.0f});
}

} // namespace
