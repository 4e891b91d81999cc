/*
 * Holds a stencil node outside the child list and drives its life cycle by hand. Each accepted
 * stencil is retained once and released when replaced or in the destructor, and the isRunning
 * tests keep it from being entered or left twice.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/Log.h"

namespace eng {

ClippingNode* ClippingNode::create()
{
    return createObject<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    return createObject<ClippingNode>(stencil);
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init())
        return false;
    // A refused stencil does not fail init: the node is created with no stencil.
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode()
{
    if (stencil_ == nullptr)
        return;
    if (stencil_->isRunning())
        stencil_->onExit();
    stencil_->release();
}

void ClippingNode::setStencil(Node* stencil)
{
    // Without this return, setting the current stencil again on a running node would end with
    // onExit called on it.
    if (stencil == stencil_)
        return;
    if (stencil != nullptr && stencil->getParent() != nullptr) {
        log("ClippingNode::setStencil: %s already has a parent", quote(stencil->getName()).c_str());
        return;
    }
    if (stencil != nullptr) {
        stencil->retain();
        if (isRunning())
            stencil->onEnter();
    }
    Node* old = stencil_;
    stencil_ = stencil;
    if (old != nullptr) {
        if (old->isRunning())
            old->onExit();
        old->release();
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_ != nullptr && !stencil_->isRunning())
        stencil_->onEnter();
}

void ClippingNode::onExit()
{
    // The stencil leaves before the node does, the reverse of onEnter.
    if (stencil_ != nullptr && stencil_->isRunning())
        stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    Node::cleanup();
    if (stencil_ != nullptr)
        stencil_->cleanup();
}

} // namespace eng
