#pragma once

#include <cstddef>
#include <vector>

#include "ObjectLayers/ObjectLayer.h"
#include "engine/base/Vector.h"

namespace eng::ui {
class Widget;
}

// The submarine in front of the exit door: its hatch is held by four screws, which come out one by one
// under the screwdriver (the bonus screwdriver after the clear); the last one spends the driver and the
// hatch opens on the bride, or in the bonus hunt on a bonus piece. Owned by the game scene's view stack.
class Submarine : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Submarine.csb";
    // The four screws: true while a screw is in. Every screw is in at start, after a new game and for
    // the bonus hunt; the flags are never saved, so after a restart they are all true again while the
    // spent driver keeps the screws hidden.
    static std::vector<bool> currentScrewFlgs;
    // A screw (0 to 3) shows while it is in and the screwdriver of the current game, its bonus copy
    // after the clear, is not yet spent.
    static bool isScrewShown(size_t index);

    static Submarine* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front" or one of the screws.
    bool init() override;
    // The hatch, the bride and the bonus piece from the saved state; no fish school.
    void loadLayer() override;

    // Binds the screw's tap; its tag is its number, 1 to 4.
    void setupScrew(eng::ui::Widget* screw);
    // Every screw is out.
    bool isOpen() const;
    // The hatch opening once the last screw is out (not the removal of the view): 0.5 s later the
    // hatch fades in over 2 s and what it holds fades in after it.
    using ObjectLayer::close;
    void close();

private:
    void tapScrew(eng::ui::Widget* screw);

    eng::ui::Widget* bride = nullptr;
    eng::ui::Widget* hatchOpen = nullptr;
    eng::ui::Widget* bonusPiece = nullptr;
    eng::Vector<eng::ui::Widget*> screws;
};
