#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {
class ClippingNode;
}

// The screen-wide effects: the iris of the scene changes and the full-screen movie overlay. A
// singleton made on first use and never freed; it keeps no state and is never placed in a scene.
class Animator : public eng::Node {
public:
    static Animator* getInstance();

    // An iris over parent: a light-blue field seen outside a circle that grows from the centre (open)
    // or shrinks to it (not open) over seconds, eased. An opening iris removes itself at its end; a
    // closed one stays until its screen goes. Nothing beneath it takes a touch while it exists.
    // reopen is accepted for the callers' sake and changes nothing. Returns the iris, or null, logged,
    // without a parent.
    eng::ClippingNode* clipping(bool open, bool reopen, float seconds, eng::Node* parent);
    // Plays file over the current screen layer for seconds, whether or not the movie lasts that long,
    // and blocks every touch meanwhile.
    void showMovie(const std::string& file, float seconds);

private:
    Animator() = default;
    static eng::Node* createStencil();

    static Animator* obj;
};
