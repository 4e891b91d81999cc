/*
 * Builds panels, resetting the anchor after the Widget constructor has centred it.
 */
#include "engine/ui/Layout.h"

namespace eng::ui {

Layout::Layout()
{
    setAnchorPoint(Vec2::ZERO);
}

Layout* Layout::create()
{
    return createObject<Layout>();
}

} // namespace eng::ui
