/*
 * Puts the title scene under the director and sends it taps through the event dispatcher;
 * tapCentre and tapNode both settle on a point and hand it to tap.
 */
#include "tests/game/support/ScreenTest.h"

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace game::test {

void ScreenTest::runTitle(bool promotionDue)
{
    if (!promotionDue)
        DataManager::getInstance()->saveLineAt();
    eng::Scene* title = SceneManager::getInstance()->scene(SceneManager::TITLE);
    ASSERT_NE(title, nullptr);
    eng::Director::getInstance().runWithScene(title);
}

Vantor::Scene* ScreenTest::screen()
{
    return SceneManager::getInstance()->getCurrentLayer();
}

std::shared_ptr<int> ScreenTest::addTapProbe(eng::Node* parent, int localZOrder)
{
    // The listener holds its own copy of the pointer, so the count stays valid whether the button
    // or the caller goes first.
    auto taps = std::make_shared<int>(0);
    eng::ui::Button* probe = eng::ui::Button::create();
    probe->setContentSize(eng::Director::getInstance().getWinSize());
    probe->setAnchorPoint({0.0f, 0.0f});
    probe->addTouchEventListener([taps](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED)
            ++*taps;
    });
    parent->addChild(probe, localZOrder);
    return taps;
}

void ScreenTest::tapCentre()
{
    tap(320.0f, 568.0f);
}

void ScreenTest::tap(float x, float y)
{
    eng::Director::getInstance().getEventDispatcher().tap(x, y);
}

void ScreenTest::tapNode(const eng::Node* node)
{
    const eng::Size& size = node->getContentSize();
    // The point is in the node's own coordinates: a 200 x 100 content gives (100, 50), which the
    // conversion carries through its parents to the canvas.
    const eng::Vec2 centre = node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
    tap(centre.x, centre.y);
}

} // namespace game::test
