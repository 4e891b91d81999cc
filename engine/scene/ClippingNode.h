#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Shows its children through the shape of a stencil node (outside it, when inverted). The stencil is
// not a child: the clipping node retains it and passes entering, leaving and cleanup on to it, so
// actions running on the stencil advance exactly while the clipping node runs. Nothing is drawn.
class ClippingNode : public Node {
public:
    ClippingNode() = default;
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);
    ~ClippingNode() override;

    // Null clears the stencil. A stencil that has a parent is refused with a log line.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    // Inverted: the children show outside the stencil's shape only.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // 0..1; stencil pixels with an alpha above it clip. 1 clips with the shape alone.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    Node* stencil_ = nullptr;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

} // namespace eng
