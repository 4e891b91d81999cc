/*
 * Checks the two effects that Animator lays over a screen, here the title screen. The iris is a
 * coloured field clipped by a circle whose scale opens or closes it, so its shape is checked once
 * and its movement in both directions. The movie is a video player that covers the screen for a
 * given time, blocks touches and passes its length to the Java side.
 */
#include "Manager/Animator.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Common/BaseLayer.h"
#include "Common/Scene.h"
#include "NativeLauncher.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/VideoPlayer.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

class AnimatorTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        runTitle();
        advance(6.0);
    }

    // Gives null when the stencil is not a DrawNode, so a test that reads the shape has to check
    // the result first.
    static eng::DrawNode* stencilOf(const eng::ClippingNode* iris)
    {
        return dynamic_cast<eng::DrawNode*>(iris->getStencil());
    }
};

TEST_F(AnimatorTest, IrisIsALightBlueFieldOutsideAFiftyPointCircle)
{
    eng::ClippingNode* iris = Animator::getInstance()->clipping(false, true, 2.0f, screen());
    ASSERT_NE(iris, nullptr);
    EXPECT_EQ(iris->getParent(), screen());
    // Inverted clipping draws the field where the stencil is not. The circle is therefore the hole
    // through which the screen is seen, and scale 0 covers the screen entirely.
    EXPECT_TRUE(iris->isInverted());
    EXPECT_EQ(iris->getAlphaThreshold(), 1.0f);

    eng::DrawNode* shape = stencilOf(iris);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getPosition(), (eng::Vec2{320.0f, 568.0f}));
    ASSERT_EQ(shape->getPolygons().size(), 1u);
    const eng::DrawnPolygon& polygon = shape->getPolygons().front();
    EXPECT_EQ(polygon.fillColor, eng::Color4F::WHITE);
    EXPECT_EQ(polygon.borderWidth, 0.0f);
    ASSERT_EQ(polygon.vertices.size(), 50u);
    // Whole-degree angles with 3.14 / 180 per degree: vertex 5 at 36 degrees, vertex 25 at 180.
    const double degree = 3.14 / 180.0;
    EXPECT_NEAR(std::atan2(polygon.vertices[5].y, polygon.vertices[5].x), 36 * degree, 1e-6);
    // Fifty vertices share 360 degrees, 7.2 each. Vertex 1 is cut down to 7 whole degrees, while
    // vertex 5 falls on 36 exactly.
    EXPECT_NEAR(std::atan2(polygon.vertices[1].y, polygon.vertices[1].x), 7 * degree, 1e-6);
    // With 3.14 for pi, vertex 25 stops short of the half turn: its y is 700 * sin(3.14), about
    // 1.1 and not 0, and its x is a hair short of -700.
    EXPECT_NEAR(polygon.vertices[25].x, -700.0 * std::cos(3.14159265358979 - 180 * degree), 1e-3);
    EXPECT_GT(polygon.vertices[25].y, 0.0f) << "3.14 falls short of pi";
    EXPECT_NEAR(polygon.vertices[0].length(), 700.0f, 1e-3);

    ASSERT_EQ(iris->getChildrenCount(), 1u);
    auto* field = dynamic_cast<BaseLayer*>(iris->getChildren().at(0));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getColor(), (eng::Color3B{115, 191, 234}));
    EXPECT_EQ(field->getOpacity(), 255);
    EXPECT_EQ(field->getPosition(), eng::Vec2::ZERO);
}

// Cases: closing and opening; an opening iris removes itself, a closed one stays.
TEST_F(AnimatorTest, IrisScalesTheCircleEasedAndOnlyAnOpenedOneLeaves)
{
    struct Case {
        bool open;
        float startScale;
        float endScale;
        bool staysAtEnd;
    };
    for (const Case& c : {Case{false, 1.0f, 0.0f, true}, Case{true, 0.0f, 1.0f, false}}) {
        SCOPED_TRACE(c.open ? "open" : "close");
        eng::ClippingNode* iris = Animator::getInstance()->clipping(c.open, !c.open, 2.0f, screen());
        // An opening iris removes itself when it ends. The extra reference keeps it and its
        // stencil alive for the checks after that, until the release below.
        iris->retain();
        eng::DrawNode* shape = stencilOf(iris);
        EXPECT_EQ(shape->getScale(), c.startScale);
        advance(0.5);
        const float quarter = shape->getScale();
        // After 0.5 s of 2 s the time is at 0.25, and easing in and out at rate 2 gives 0.5 * (2 *
        // 0.25)^2 = 0.125. A closing circle is then at scale 0.875 and an opening one at 0.125.
        // Half way through, both are at 0.5.
        EXPECT_NEAR(quarter, c.startScale + (c.endScale - c.startScale) * 0.125f, 1e-3) << "eased at rate 2";
        advance(0.5);
        EXPECT_NEAR(shape->getScale(), 0.5f, 1e-3);
        advance(1.0);
        EXPECT_EQ(shape->getScale(), c.endScale);
        EXPECT_EQ(iris->getParent() != nullptr, c.staysAtEnd);
        // A closed iris stays on the screen, so it is taken off by hand before the next case adds
        // its own.
        if (iris->getParent() != nullptr)
            iris->removeFromParent();
        iris->release();
    }
}

TEST_F(AnimatorTest, IrisWithoutAParentIsRefused)
{
    EXPECT_EQ(Animator::getInstance()->clipping(true, false, 1.0f, nullptr), nullptr);
}

TEST_F(AnimatorTest, MovieCoversTheScreenForItsSecondsAndBlocksTouches)
{
    std::shared_ptr<int> taps = addTapProbe(screen());
    Animator::getInstance()->showMovie("ver1.mp4", 5.0f);

    eng::ui::VideoPlayer* movie = nullptr;
    // The player is looked up among the screen's children, since showMovie is called here without
    // a result to hold on to.
    for (eng::Node* child : screen()->getChildren()) {
        if (auto* player = dynamic_cast<eng::ui::VideoPlayer*>(child))
            movie = player;
    }
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->getFileName(), "ver1.mp4");
    EXPECT_TRUE(movie->isPlaying());
    EXPECT_TRUE(movie->isKeepAspectRatioEnabled());
    // The player takes no touches itself, so the block seen below does not come from the widget.
    EXPECT_FALSE(movie->isTouchEnabled());
    EXPECT_EQ(movie->getContentSize(), (eng::Size{640.0f, 1136.0f}));
    EXPECT_EQ(movie->getPosition(), (eng::Vec2{320.0f, 568.0f}));

    const auto& calls = eng::JavaBridge::getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].methodName, "createView");
    // In JNI notation this is a method that takes one float and returns nothing. The length must
    // be passed as a float, as std::get<float> throws for an argument of another type.
    EXPECT_EQ(calls[0].signature, "(F)V");
    EXPECT_EQ(std::get<float>(calls[0].arguments.at(0)), 5.0f);

    // Stops one frame of 1/60 s before the end, where the movie is still there and the tap is
    // still blocked. The single frame that follows must both remove the movie and let taps
    // through.
    advance(5.0 - 1.0 / 60.0);
    tapCentre();
    EXPECT_EQ(*taps, 0);
    EXPECT_EQ(movie->getParent(), screen());
    frames(1);
    tapCentre();
    EXPECT_EQ(*taps, 1);
    for (const eng::Node* child : screen()->getChildren())
        EXPECT_EQ(dynamic_cast<const eng::ui::VideoPlayer*>(child), nullptr) << "removed after 5 s";
}

} // namespace
