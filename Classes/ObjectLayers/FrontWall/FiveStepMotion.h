#pragma once

#include <array>

#include "engine/base/Vec2.h"

namespace eng {
class Node;
}

// The whale's motion, which its eye repeats in small: from home the node darts to point 1 and back,
// then to points 2, 3, 4 and 2 again, each dart after a pause of 0.5 s, and rests 3 s before the next
// cycle; a cycle lasts 10.5 s and repeats for as long as the node lives.
struct FiveStepMotion {
    // in the node's parent's coordinates
    eng::Vec2 home;
    std::array<eng::Vec2, 4> points;

    // Starts the cycles from wherever node stands; a null node is skipped.
    void run(eng::Node* node) const;
};
