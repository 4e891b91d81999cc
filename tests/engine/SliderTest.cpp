/*
 * Drives a slider with synthetic touches and checks the percent it settles on. The fixture puts a
 * 200-wide slider into a running scene, so that a touch at x stands for (x - 220) / 2 percent, and
 * the drag expectations below all hang on that size and position. Touches go straight into the
 * dispatcher, so no frame has to run before the percent is read back.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineTest.h"

namespace eng::ui {
namespace {

class SliderTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        Director::getInstance().runWithScene(scene);
        // 200 wide, centred on x 320: x 220 is 0 % and x 420 is 100 %.
        slider = Slider::create();
        slider->setContentSize({200, 20});
        slider->setPosition(320, 500);
        scene->addChild(slider);
    }

    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    Slider* slider = nullptr;
};

TEST_F(SliderTest, SetPercentClampsToZeroToHundred)
{
    const struct {
        int given;
        int kept;
    } cases[] = {{-5, 0}, {0, 0}, {57, 57}, {100, 100}, {150, 100}};
    for (const auto& test : cases) {
        slider->setPercent(test.given);
        EXPECT_EQ(slider->getPercent(), test.kept) << test.given;
    }
}

TEST_F(SliderTest, DragMapsTheFingerLinearlyAcrossTheWidthClamped)
{
    // x 334 is 114 of 200, so 57 %. x 221 is half a percent and is expected as 1, so the value is
    // rounded and not cut off. The last case also leaves the 1 that the check after the release
    // reads.
    const struct {
        float x;
        int percent;
    } cases[] = {{220, 0}, {334, 57}, {320, 50}, {420, 100}, {900, 100}, {-900, 0}, {221, 1}};
    // Pressing in the middle sets 50 by itself, before any move.
    dispatcher.touchBegan(320, 500);
    EXPECT_EQ(slider->getPercent(), 50);
    for (const auto& test : cases) {
        dispatcher.touchMoved(test.x, 500);
        EXPECT_EQ(slider->getPercent(), test.percent) << test.x;
    }
    dispatcher.touchEnded(221, 500);
    dispatcher.touchMoved(400, 500);  // no touch down: nothing moves
    EXPECT_EQ(slider->getPercent(), 1);
}

TEST_F(SliderTest, MovedIsReportedAfterThePercentFollowsAndMaySnapIt)
{
    // The settings dialog snaps the value to a multiple of ten on every move.
    std::vector<int> seen;
    // The press at x 230 returns early here, so the list holds the move's 57 alone. 57 / 10 * 10
    // is 50 in integer division, and the release at x 334 must not map the finger to 57 again.
    slider->addTouchEventListener([this, &seen](Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::MOVED)
            return;
        seen.push_back(slider->getPercent());
        slider->setPercent(slider->getPercent() / 10 * 10);
    });
    dispatcher.touchBegan(230, 500);
    dispatcher.touchMoved(334, 500);
    dispatcher.touchEnded(334, 500);
    EXPECT_EQ(seen, (std::vector<int>{57}));
    EXPECT_EQ(slider->getPercent(), 50);
}

} // namespace
} // namespace eng::ui
