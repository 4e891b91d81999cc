#pragma once

#include "Common/BaseLayer.h"

class Hint;

namespace eng {
class Node;
class Sprite;
} // namespace eng

// The hint dialog: the number and the text of one hint row; every opening adds one to the stored hint
// count. Made by ProgressManager::provideIncentive, owned by the current screen layer; removes itself.
class HintViewLayer : public BaseLayer {
public:
    // Null, logged, for a null hint, when the base layer cannot be made, or when "HintViewLayer.csb"
    // lacks a node the dialog needs.
    static HintViewLayer* create(Hint* hint);
    using BaseLayer::init;
    bool init(Hint* hint);

    // The close button's action: fades out over 1 s and removes the dialog.
    void close();

private:
    eng::Sprite* hintTexture = nullptr;
    eng::Node* rootNode = nullptr;
};
