#pragma once

#include <optional>
#include <string>

#include "ObjectLayers/ObjectLayer.h"

// Base of the room views that only show a picture: a layout with no taps and, where the view has one,
// the fish school it lays whenever it comes on top. Owned by the game scene's view stack.
class PictureView : public ObjectLayer {
public:
    using ObjectLayer::init;
    // False, logged, when the layout or its "front" is missing.
    bool init() override;
    // Lays the view's fish school; a view without one leaves the fish as the view below laid them.
    void loadLayer() override;

protected:
    PictureView(std::string layoutFile, std::optional<FishSchool> fishSchool);

private:
    std::string pictureLayout;
    std::optional<FishSchool> fish;
};
