/*
 * Gives the director a scene that already holds one layer, and builds named widgets under whatever
 * parent the test passes.
 */
#include "tests/support/WidgetSceneTest.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace eng::test {

void WidgetSceneTest::SetUp()
{
    EngineTest::SetUp();
    Scene* scene = Scene::create();
    screen_ = Layer::create();
    scene->addChild(screen_);
    Director::getInstance().runWithScene(scene);
}

ui::Button* WidgetSceneTest::addButton(Node* parent, const std::string& name, const Vec2& position, Events& events)
{
    ui::Button* button = ui::Button::create();
    button->setName(name);
    // With its centre at position, a button placed at (200, 100) covers x 150 to 250 and y 75 to
    // 125 in the parent's space.
    button->setContentSize({100, 50});
    button->setPosition(position);
    // The listener keeps a reference to events, so the vector must outlive the last touch the
    // button reports.
    button->addTouchEventListener([&events](Ref*, ui::Widget::TouchEventType type) { events.push_back(type); });
    parent->addChild(button);
    return button;
}

Node* WidgetSceneTest::addPanel(Node* parent, const std::string& name, const Vec2& position, const Size& size)
{
    ui::Layout* panel = ui::Layout::create();
    panel->setName(name);
    panel->setPosition(position);
    panel->setContentSize(size);
    parent->addChild(panel);
    return panel;
}

} // namespace eng::test
