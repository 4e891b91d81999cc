/*
 * Exercises the scene tree through Node: finding, ordering and removing children, converting
 * coordinates, and passing opacity, visibility and the running state down from parent to child.
 * Each test hangs its nodes under a root owned by the fixture, mostly through addNamed. No scene
 * is run; the one test about running nodes enters and leaves the root by hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class NodeTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = Node::create();
        // create() leaves the node to the autorelease pool, so the fixture takes a reference of
        // its own, which TearDown gives back before the base class tears down.
        root->retain();
    }
    void TearDown() override
    {
        root->release();
        EngineTest::TearDown();
    }

    // Returns a borrowed pointer: the parent's reference keeps the child alive, and a test that
    // removes the child and still uses it has to retain it first.
    Node* addNamed(Node* parent, const std::string& name, int tag = Node::INVALID_TAG, int z = 0)
    {
        Node* child = Node::create();
        child->setName(name);
        child->setTag(tag);
        parent->addChild(child, z);
        return child;
    }

    Node* root = nullptr;
};

TEST_F(NodeTest, LookupByNameAndTagSeesDirectChildrenOnly)
{
    Node* front = addNamed(root, "front", 3);
    // The nested node has a name and a tag that no direct child of the root has, so a search that
    // went deeper would find it and fail the null checks below.
    Node* nested = addNamed(front, "obj", 0);
    EXPECT_EQ(root->getChildByName("front"), front);
    EXPECT_EQ(root->getChildByTag(3), front);
    EXPECT_EQ(root->getChildByName("obj"), nullptr);
    EXPECT_EQ(root->getChildByTag(0), nullptr);
    EXPECT_EQ(front->getChildByName("obj"), nested);
    EXPECT_EQ(front->getChildByTag(0), nested);
}

TEST_F(NodeTest, LookupTakesTheFirstMatchInDrawingOrder)
{
    // The variable names refer to drawing order, not to the order of adding: this node is added
    // first, but its z of 5 puts it behind the one added next at 0.
    Node* later = addNamed(root, "1", 1, 5);
    Node* earlier = addNamed(root, "1", 1, 0);
    EXPECT_EQ(root->getChildByName("1"), earlier);
    EXPECT_EQ(root->getChildByTag(1), earlier);
    (void)later;
}

TEST_F(NodeTest, DrawingOrderIsLocalZThenArrival)
{
    Node* a = addNamed(root, "a", -1, 1);
    Node* b = addNamed(root, "b", -1, 0);
    Node* c = addNamed(root, "c", -1, 1);
    Node* d = addNamed(root, "d", -1, -1);
    // Sorted by z this gives d (-1), b (0), then a and c, both at 1, where a leads because it was
    // added first.
    const auto& children = root->getChildren();
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children.at(0), d);
    EXPECT_EQ(children.at(1), b);
    EXPECT_EQ(children.at(2), a);
    EXPECT_EQ(children.at(3), c);
}

// Setting the z-order a node already has changes nothing; a new one puts it after the siblings already
// at that z-order, as a new arrival there.
TEST_F(NodeTest, OnlyAChangedLocalZMovesANodeAmongItsSiblings)
{
    Node* a = addNamed(root, "a", -1, 1);
    Node* b = addNamed(root, "b", -1, 0);
    Node* c = addNamed(root, "c", -1, 1);
    // Joins the children's names in drawing order, so that an order can be compared as one string.
    // The start is "bac".
    const auto order = [this] {
        std::string names;
        for (const Node* child : root->getChildren())
            names += child->getName();
        return names;
    };
    // If setting the same z counted as a new arrival, a would move behind c and give "bca".
    a->setLocalZOrder(1);
    EXPECT_EQ(order(), "bac");
    // Now all three share z 1, and b, the last to come there, stands behind a and c.
    b->setLocalZOrder(1);
    EXPECT_EQ(order(), "acb");
    c->setLocalZOrder(-1);
    EXPECT_EQ(order(), "cab");
}

// Both children carry tag 7, so one call must take away one child only, the first in drawing
// order.
TEST_F(NodeTest, RemoveChildByTagRemovesTheFirstAndIgnoresAMiss)
{
    addNamed(root, "first", 7);
    addNamed(root, "second", 7);
    root->removeChildByTag(7);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren().at(0)->getName(), "second");
    root->removeChildByTag(99);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(NodeTest, AddingNothingOrATakenChildIsAssertedAndIgnored)
{
    // A layout that failed to load hands the caller a null node.
    for (const bool withZ : {false, true}) {
        // Clears the line of the first pass, which would otherwise satisfy the check of the
        // second.
        Log::clear();
        if (withZ)
            root->addChild(nullptr, 100);
        else
            root->addChild(nullptr);
        EXPECT_TRUE(Log::contains("Assert failed: addChild: child is null"));
    }
    Node* other = Node::create();
    Node* child = addNamed(root, "child");
    // A child is not moved to a new parent implicitly: the call is refused, and both parents and
    // the child stay as they were. It has to be removed from its old parent first.
    other->addChild(child);
    EXPECT_TRUE(Log::contains("Assert failed: addChild: child already has a parent"));
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(NodeTest, BoundingBoxUsesPositionAnchorAndScale)
{
    Node* node = addNamed(root, "n");
    node->setContentSize(Size{100, 50});
    node->setAnchorPoint(Vec2{0.5f, 0.5f});
    node->setPosition(200, 300);
    node->setScale(2.0f);
    // The size 100 x 50 doubles to 200 x 100. The anchor at the middle lies 100 and 50 from the
    // corner, so the corner is at 200 - 100 = 100 and 300 - 50 = 250.
    EXPECT_EQ(node->getBoundingBox(), (Rect{100, 250, 200, 100}));
}

TEST_F(NodeTest, LayerIgnoresItsAnchorForPosition)
{
    ColorLayer* layer = ColorLayer::create(Color4B{0, 0, 0, 0}, 640, 736);
    layer->setAnchorPoint(Vec2{0.5f, 0.5f});
    layer->setPosition(0, 100);
    root->addChild(layer);
    // The anchor would shift an ordinary node to (0 - 320, 100 - 368); a layer's corner stays at
    // its position.
    EXPECT_EQ(layer->getBoundingBox(), (Rect{0, 100, 640, 736}));
}

TEST_F(NodeTest, WorldConversionFollowsTheWholeChainBothWays)
{
    Node* parent = addNamed(root, "parent");
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    Node* child = addNamed(parent, "child");
    child->setPosition(10, 20);
    child->setRotation(90.0f);
    // Step by step, (5, 0) turns into (0, -5), moves by the child's position to (10, 15), doubles
    // to (20, 30) and moves by the parent's position to (120, 230). Rotation brings rounding,
    // hence the tolerance in the checks.
    const Vec2 world = child->convertToWorldSpace(Vec2{5, 0});
    // rotation is clockwise: +x of the child points to -y of the parent
    EXPECT_NEAR(world.x, 100 + 2 * 10, 1e-4);
    EXPECT_NEAR(world.y, 200 + 2 * (20 - 5), 1e-4);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

// The displayed opacity is derived from the ancestors, and the node's own value stays untouched:
// with cascading on, the child shows 102 but still holds 255.
TEST_F(NodeTest, OpacityCascadesOnlyFromParentsThatCascade)
{
    Node* parent = addNamed(root, "parent");
    Node* child = addNamed(parent, "child");
    parent->setOpacity(102);
    child->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 102);
    EXPECT_EQ(child->getOpacity(), 255);
}

// isVisible() reads the node's own flag, while isVisibleInTree() also asks its ancestors, so
// hiding the parent changes just the second.
TEST_F(NodeTest, VisibilityInTreeNeedsEveryAncestor)
{
    Node* parent = addNamed(root, "parent");
    Node* child = addNamed(parent, "child");
    EXPECT_TRUE(child->isVisibleInTree());
    parent->setVisible(false);
    EXPECT_FALSE(child->isVisibleInTree());
    EXPECT_TRUE(child->isVisible());
}

TEST_F(NodeTest, NodesRunOnlyInsideARunningTree)
{
    Node* child = addNamed(root, "child");
    EXPECT_FALSE(child->isRunning());
    // Entering the root enters the children it already has. A child added later enters as part of
    // addChild, and leaves as part of its removal.
    root->onEnter();
    EXPECT_TRUE(child->isRunning());
    Node* late = addNamed(root, "late");
    EXPECT_TRUE(late->isRunning());
    // Keeps the node valid for the check after its parent has let go of it.
    late->retain();
    late->removeFromParent();
    EXPECT_FALSE(late->isRunning());
    late->release();
    root->onExit();
    EXPECT_FALSE(child->isRunning());
}

} // namespace
} // namespace eng
