/*
 * Checks that a DrawNode stores polygons, segments and dots as records that can be read back; no
 * drawn pixels are looked at. The first test draws one shape of each kind and compares the stored
 * fields with the arguments. The other two cover how the lists end up empty: through clear(), or
 * because a polygon came with too little data, which leaves a line in the log instead.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/DrawNode.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class DrawNodeTest : public test::EngineTest {};

// The iris stencil: 50 vertices at integer-degree angles on a circle of 700 points.
std::vector<Vec2> irisVertices()
{
    std::vector<Vec2> vertices;
    for (int i = 0; i < 50; ++i) {
        // The multiplication comes first and the division is on integers, so the angle loses its
        // fraction: i = 1 gives 360 / 50 = 7 degrees, not 7.2, while i = 5 gives exactly 36.
        const double radians = (i * 360 / 50) * 0.017444444444444446;
        vertices.push_back(
            Vec2{static_cast<float>(std::cos(radians) * 700), static_cast<float>(std::sin(radians) * 700)});
    }
    return vertices;
}

TEST_F(DrawNodeTest, RecordsEveryPrimitiveAsGiven)
{
    DrawNode* node = DrawNode::create();
    EXPECT_EQ(node->getLineWidth(), 2.0f);
    const std::vector<Vec2> vertices = irisVertices();
    const Color4F clear{1, 1, 1, 0};
    node->drawPolygon(vertices.data(), static_cast<int>(vertices.size()), Color4F::WHITE, 0.0f, clear);
    node->drawSegment(Vec2{10, 20}, Vec2{30, 40}, 3.0f, Color4F::BLACK);
    node->drawDot(Vec2{5, 6}, 15.0f, Color4F{0.5f, 0.25f, 0, 1});

    ASSERT_EQ(node->getPolygons().size(), 1u);
    const DrawnPolygon& polygon = node->getPolygons()[0];
    ASSERT_EQ(polygon.vertices.size(), 50u);
    EXPECT_EQ(polygon.vertices[5], vertices[5]);
    EXPECT_EQ(polygon.vertices[25], vertices[25]);
    EXPECT_EQ(polygon.fillColor, Color4F::WHITE);
    EXPECT_EQ(polygon.borderWidth, 0.0f);
    EXPECT_EQ(polygon.borderColor, clear);

    ASSERT_EQ(node->getSegments().size(), 1u);
    const DrawnSegment& segment = node->getSegments()[0];
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(segment.from, (Vec2{10, 20}));
    EXPECT_EQ(segment.to, (Vec2{30, 40}));
    EXPECT_EQ(segment.radius, 3.0f);
    EXPECT_EQ(segment.color, Color4F::BLACK);

    ASSERT_EQ(node->getDots().size(), 1u);
    EXPECT_EQ(node->getDots()[0].position, (Vec2{5, 6}));
    EXPECT_EQ(node->getDots()[0].radius, 15.0f);
    EXPECT_EQ(node->getDots()[0].color, (Color4F{0.5f, 0.25f, 0, 1}));
}

TEST_F(DrawNodeTest, ClearForgetsTheShapesButKeepsTheLineWidth)
{
    // A width other than the default of 2 shows that clear() leaves it alone instead of resetting
    // it.
    DrawNode* node = DrawNode::create(3.0f);
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    node->drawPolygon(triangle, 3, Color4F::WHITE, 1.0f, Color4F::BLACK);
    node->drawSegment(Vec2{0, 0}, Vec2{1, 1}, 3.0f, Color4F::BLACK);
    node->drawDot(Vec2{0, 0}, 3.0f, Color4F::BLACK);
    node->clear();
    EXPECT_TRUE(node->getPolygons().empty());
    EXPECT_TRUE(node->getSegments().empty());
    EXPECT_TRUE(node->getDots().empty());
    EXPECT_EQ(node->getLineWidth(), 3.0f);
}

TEST_F(DrawNodeTest, PolygonWithoutThreeVerticesIsLoggedAndNotKept)
{
    const Vec2 points[] = {{0, 0}, {1, 0}};
    struct Case {
        const Vec2* vertices;
        int count;
    };
    // A null pointer is refused even with a count of 3, and 2 is the largest count that is still
    // too small.
    for (const Case& c : {Case{nullptr, 3}, Case{points, 0}, Case{points, 2}, Case{points, -1}}) {
        // Emptied for each case, so that a line logged for an earlier one cannot satisfy the
        // checks below.
        Log::clear();
        DrawNode* node = DrawNode::create();
        node->setName("stroke");
        node->drawPolygon(c.vertices, c.count, Color4F::WHITE, 0.0f, Color4F::WHITE);
        EXPECT_TRUE(node->getPolygons().empty()) << c.count;
        EXPECT_TRUE(Log::contains("DrawNode::drawPolygon:")) << c.count;
        EXPECT_TRUE(Log::contains("on \"stroke\"")) << c.count;
    }
}

} // namespace
} // namespace eng
