#pragma once

#include "engine/ui/Widget.h"

namespace eng::ui {

// The generic panel: a widget that holds other nodes and can take touches like any widget (touch is
// off by default). Placed by its lower left corner: anchor (0, 0).
class Layout : public Widget {
public:
    Layout();
    static Layout* create();
};

} // namespace eng::ui
