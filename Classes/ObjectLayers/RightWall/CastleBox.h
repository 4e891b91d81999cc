#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}
namespace eng::ui {
class Widget;
}

// The castle's box: the two anchors go in one at a time, in either order; with the second the box
// opens by itself and offers the driver handle (its bonus copy after the clear). The box starts shut
// on every visit and then opens on a tap. Owned by the game scene's view stack.
class CastleBox : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "CastleBox.csb";

    static CastleBox* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks the lid, the handle's spot or an anchor.
    bool init() override;
    void loadLayer() override;

    // Places the selected anchor in the box.
    void addObj();

private:
    void tapBox();
    // The lid and, while it has not been got, the handle fade in over 1 s.
    void openByItself();

    eng::ui::Widget* item = nullptr;
    // opacity 0 while shut, 255 while open
    eng::Node* lid = nullptr;
    // the first and the second anchor in the box
    eng::Node* first = nullptr;
    eng::Node* second = nullptr;
    // the item the handle's spot was bound to when the box was built
    ItemManager::ItemType handle = ItemManager::DRIVER_HANDLE;
};
