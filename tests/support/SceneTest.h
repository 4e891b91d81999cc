#pragma once

#include <ostream>
#include <vector>

#include "tests/support/EngineTest.h"

namespace eng {
class CallFunc;
class Node;
class Scene;
}

namespace eng::test {

// Fixture of the tests that run nodes in a scene: an empty scene that the director runs, and a record
// of the frames in which call-backs ran.
class SceneTest : public EngineTest {
protected:
    struct Call {
        int id;
        unsigned long frame;  // the director's frame index: 1 for the first frame after the set-up
        bool operator==(const Call&) const = default;
        friend void PrintTo(const Call& call, std::ostream* out)
        {
            *out << "call " << call.id << " in frame " << call.frame;
        }
    };

    void SetUp() override;

    // The scene the director runs: the set-up's until a test replaces it.
    static Scene* scene();
    // A plain node, added to the running scene.
    Node* addNode();
    // A call-back that records id and the frame it runs in.
    CallFunc* record(int id);
    // The frames in which the call-backs of id ran, in order.
    std::vector<unsigned long> framesOf(int id) const;

    std::vector<Call> calls;
};

} // namespace eng::test
