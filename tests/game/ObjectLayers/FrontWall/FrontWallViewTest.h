#pragma once

#include <string>

#include "tests/game/support/RoomViewTest.h"

namespace game::test {

// Fixture of the front wall's views: a view opened through a zone of the view below it, as play opens
// it, and a tap on a view away from its widgets.
class FrontWallViewTest : public RoomViewTest {
protected:
    // Taps zone ("front/obj") of view and returns the view that opened, as T; null when none of that
    // kind did.
    template <class T>
    static T* openFrom(const ObjectLayer* view, const std::string& zone)
    {
        tapView(view, zone);
        frames(1);
        return dynamic_cast<T*>(top());
    }
    // A tap on the top left corner of view, where the front wall's views have no widget.
    static void tapCorner(const ObjectLayer* view)
    {
        const eng::Vec2 corner = viewNode(view, "front")->convertToWorldSpace({30.0f, 700.0f});
        tap(corner.x, corner.y);
    }
};

} // namespace game::test
