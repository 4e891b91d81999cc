#pragma once

#include "engine/scene/Node.h"

namespace eng::test {

// A plain node that counts its destruction, so that tests see exactly when its last holder lets go.
class ProbeNode : public Node {
public:
    // Autoreleased, like any created node; destroyed is raised by one when it dies.
    static ProbeNode* create(int* destroyed);
    ~ProbeNode() override;

private:
    int* destroyed_ = nullptr;
};

} // namespace eng::test
