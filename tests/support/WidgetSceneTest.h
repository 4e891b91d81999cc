#pragma once

#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace eng {
class Layer;
class Node;
namespace ui {
class Button;
}
} // namespace eng

namespace eng::test {

// Fixture of the tests that tap widgets: a running scene whose first child is a screen layer, and
// builders of named, touch-enabled buttons that record the events they report.
class WidgetSceneTest : public EngineTest {
protected:
    using Events = std::vector<ui::Widget::TouchEventType>;

    void SetUp() override;

    Layer* screen() const { return screen_; }
    // A touch-enabled 100 x 50 button whose centre sits at position in parent's space; its events
    // go to events.
    ui::Button* addButton(Node* parent, const std::string& name, const Vec2& position, Events& events);
    // A panel (anchor at its lower left corner) holding other widgets.
    Node* addPanel(Node* parent, const std::string& name, const Vec2& position, const Size& size);

private:
    Layer* screen_ = nullptr;
};

} // namespace eng::test
