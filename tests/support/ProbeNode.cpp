/*
 * Raises the caller's int from the destructor, so that int must outlive the probe.
 */
#include "tests/support/ProbeNode.h"

namespace eng::test {

ProbeNode* ProbeNode::create(int* destroyed)
{
    auto* probe = new ProbeNode();
    probe->destroyed_ = destroyed;
    return autoreleaseIfInitialised(probe, probe->init());
}

ProbeNode::~ProbeNode()
{
    ++*destroyed_;
}

} // namespace eng::test
