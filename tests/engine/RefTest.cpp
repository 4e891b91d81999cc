/*
 * Checks who keeps an object alive: the autorelease pool, a caller's retain, a Vector, a Map or a
 * parent node. Probe objects raise a counter when destroyed, so a test can tell the exact call at
 * which the last reference went. The pool also holds a reference to each new object, so tests
 * drain it before they expect a container's or parent's release to destroy anything.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Map.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ProbeNode.h"

namespace eng {
namespace {

using Probe = test::ProbeNode;

using RefTest = test::EngineTest;

TEST_F(RefTest, AutoreleasedObjectDiesWhenThePoolDrainsUnlessRetained)
{
    int destroyed = 0;
    Probe* kept = Probe::create(&destroyed);
    // Nobody retains this one, so the drain destroys it while the other lives on with a single
    // reference.
    Probe::create(&destroyed);
    kept->retain();
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RefTest, NodePoppedFromRetainingVectorIsDestroyedAtOnce)
{
    int destroyed = 0;
    Vector<Node*> stack;
    stack.pushBack(Probe::create(&destroyed));
    stack.pushBack(Probe::create(&destroyed));
    // Nothing dies here, because the vector holds a reference to both; from now on it is their
    // only owner.
    AutoreleasePool::getInstance().drain();
    ASSERT_EQ(destroyed, 0);
    stack.popBack();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(stack.size(), 1u);
}

TEST_F(RefTest, VectorCopiesShareOwnership)
{
    int destroyed = 0;
    // On the heap, so that the copy outlives the original's scope and can be destroyed at a chosen
    // moment.
    auto* copy = new Vector<Node*>();
    {
        Vector<Node*> original;
        original.pushBack(Probe::create(&destroyed));
        AutoreleasePool::getInstance().drain();
        *copy = original;
    }
    // The original is gone, and the object survives on the copy's own reference.
    EXPECT_EQ(destroyed, 0);
    delete copy;
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RefTest, MapRetainsAndReleasesReplacedValues)
{
    int destroyed = 0;
    Map<std::string, Node*> map;
    map.insert("a", Probe::create(&destroyed));
    AutoreleasePool::getInstance().drain();
    // The map's reference was the last one to the first object, so replacing it destroys that
    // object within insert.
    map.insert("a", Probe::create(&destroyed));
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(map.at("a"), nullptr);
    EXPECT_EQ(map.at("missing"), nullptr);
    // Drops the pool's reference to the second object; otherwise erase would not be the call that
    // destroys it.
    AutoreleasePool::getInstance().drain();
    map.erase("a");
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RefTest, ContainersAssertAndIgnoreNullObjectsAndIndicesOutOfRange)
{
    // Pairs a wrong call with the start of the line it must log. Calls that read nothing return
    // null, so one check covers them and the failed read alike.
    struct Misuse {
        const char* logLine;
        std::function<Node*(Vector<Node*>&, Map<std::string, Node*>&)> act;  // what a read gave, if any
    };
    // The vector holds one element when these run, so index 1 is already out of range for erase,
    // replace and at.
    const std::vector<Misuse> cases = {
        {"Vector::pushBack: object is null", [](auto& vector, auto&) { vector.pushBack(nullptr); return nullptr; }},
        {"Vector::insert: null object", [](auto& vector, auto&) { vector.insert(0, nullptr); return nullptr; }},
        {"Vector::insert: null object or index out of range",
         [](auto& vector, auto&) { vector.insert(2, Node::create()); return nullptr; }},
        {"Vector::erase: index out of range", [](auto& vector, auto&) { vector.erase(1); return nullptr; }},
        {"Vector::replace: object is null", [](auto& vector, auto&) { vector.replace(0, nullptr); return nullptr; }},
        {"Vector::replace: index out of range",
         [](auto& vector, auto&) { vector.replace(1, Node::create()); return nullptr; }},
        {"Vector::at: index out of range", [](auto& vector, auto&) { return vector.at(1); }},
        {"Map::insert: object is null", [](auto&, auto& map) { map.insert("b", nullptr); return nullptr; }},
    };
    for (const Misuse& misuse : cases) {
        SCOPED_TRACE(misuse.logLine);
        Log::clear();
        // Declared before the containers, so it is still there when they are destroyed and the
        // probe reports its end.
        int destroyed = 0;
        Probe* kept = Probe::create(&destroyed);
        Vector<Node*> vector;
        vector.pushBack(kept);
        Map<std::string, Node*> map;
        map.insert("a", kept);
        EXPECT_EQ(misuse.act(vector, map), nullptr);
        EXPECT_TRUE(Log::contains(std::string("Assert failed: ") + misuse.logLine));
        EXPECT_EQ(vector.size(), 1u);
        EXPECT_EQ(vector.at(0), kept);
        EXPECT_EQ(map.size(), 1u);
        AutoreleasePool::getInstance().drain();
        // One reference from the vector and one from the map: the refused call has neither dropped
        // nor added any.
        EXPECT_EQ(kept->getReferenceCount(), 2u);
    }
    // Reading the ends of an empty vector gives null.
    Vector<Node*> empty;
    EXPECT_EQ(empty.front(), nullptr);
    EXPECT_EQ(empty.back(), nullptr);
}

TEST_F(RefTest, RemovingAChildWithNoOtherHolderDestroysItWithinTheCall)
{
    int destroyed = 0;
    Node* parent = Node::create();
    parent->retain();
    parent->addChild(Probe::create(&destroyed), 0, "child");
    // Leaves the parent as the only holder, so the removal destroys the child before it returns,
    // and a pointer to it must not be used afterwards.
    AutoreleasePool::getInstance().drain();
    parent->getChildByName("child")->removeFromParent();
    EXPECT_EQ(destroyed, 1);
    parent->release();
}

} // namespace
} // namespace eng
