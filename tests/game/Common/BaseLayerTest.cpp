#include "Common/BaseLayer.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/GameManager.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;
using BaseLayerTest = ScreenTest;

eng::EventDispatcher& dispatcher()
{
    return eng::Director::getInstance().getEventDispatcher();
}

// A transparent layer of size at the origin of a holder placed at position on the screen layer.
BaseLayer* addLayerInHolder(eng::Node* screen, const eng::Vec2& position, const eng::Size& size)
{
    eng::Node* holder = eng::Node::create();
    holder->setPosition(position);
    screen->addChild(holder);
    BaseLayer* layer = BaseLayer::create(eng::Color4B{0, 0, 0, 0});
    layer->setContentSize(size);
    holder->addChild(layer);
    return layer;
}

TEST_F(BaseLayerTest, SwallowsTouchesThatBeginInsideItsBoundsOnly)
{
    runTitle();
    std::shared_ptr<int> taps = addTapProbe(screen());
    BaseLayer* layer = BaseLayer::create(eng::Color4B{0, 0, 0, 0});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), (eng::Size{640.0f, 1136.0f})) << "window-sized";
    layer->setContentSize({200.0f, 200.0f});
    layer->setPosition(100.0f, 100.0f);
    screen()->addChild(layer);

    tap(150.0f, 150.0f);
    tap(300.0f, 300.0f);  // the border counts as inside
    EXPECT_EQ(*taps, 0);
    tap(301.0f, 150.0f);
    tap(150.0f, 600.0f);
    EXPECT_EQ(*taps, 2);
}

// A layer inside a moved parent claims its own area on the screen.
TEST_F(BaseLayerTest, NestedLayerSwallowsTouchesInsideItsAreaOnTheScreen)
{
    runTitle();
    std::shared_ptr<int> taps = addTapProbe(screen());
    addLayerInHolder(screen(), {0.0f, 900.0f}, {640.0f, 200.0f});

    tap(320.0f, 1000.0f);
    EXPECT_EQ(*taps, 0) << "inside the layer where it shows";
    tap(320.0f, 100.0f);
    EXPECT_EQ(*taps, 1) << "its size measured from the screen's origin is not its area";
}

// Cases: the layer itself and its holder at scale 0, each tapped at the screen's corner and at the
// layer's place; a shrunk layer shows nothing and takes nothing.
TEST_F(BaseLayerTest, ALayerShrunkToNothingTakesNoTouch)
{
    runTitle();
    std::shared_ptr<int> taps = addTapProbe(screen());
    for (const bool shrinkHolder : {false, true}) {
        SCOPED_TRACE(shrinkHolder ? "holder at scale 0" : "layer at scale 0");
        BaseLayer* layer = addLayerInHolder(screen(), {100.0f, 100.0f}, {200.0f, 200.0f});
        eng::Node* holder = layer->getParent();
        (shrinkHolder ? holder : static_cast<eng::Node*>(layer))->setScale(0.0f);
        const int before = *taps;
        tap(0.0f, 0.0f);
        tap(100.0f, 100.0f);
        EXPECT_EQ(*taps, before + 2);
        holder->removeFromParent();
    }
}

// A subclass's overrides of the layer's touch handlers receive the touches it claims.
TEST_F(BaseLayerTest, ClaimedTouchesReachTheSubclassHandlers)
{
    struct Recorder : BaseLayer {
        void onTouchMoved(eng::Touch*, eng::Event*) override { ++moved; }
        void onTouchEnded(eng::Touch*, eng::Event*) override { ++ended; }
        int moved = 0;
        int ended = 0;
    };
    runTitle();
    auto* recorder = new Recorder();
    ASSERT_TRUE(recorder->init(eng::Color4B{0, 0, 0, 0}));
    recorder->autorelease();
    screen()->addChild(recorder);
    dispatcher().touchBegan(320.0f, 568.0f);
    dispatcher().touchMoved(330.0f, 568.0f);
    dispatcher().touchEnded(330.0f, 568.0f);
    EXPECT_EQ(recorder->moved, 1);
    EXPECT_EQ(recorder->ended, 1);
}

TEST_F(BaseLayerTest, WidgetEventFiresWhenATouchEndsOnTheWidgetAndTheGameAllowsTaps)
{
    runTitle();
    eng::ui::Button* button = eng::ui::Button::create();
    button->setContentSize({100.0f, 100.0f});
    button->setPosition(320.0f, 568.0f);
    screen()->addChild(button);
    int fired = 0;
    BaseLayer::setWidgetEvent(button, [&fired] { fired += 100; });
    BaseLayer::setWidgetEvent(button, [&fired] { ++fired; });  // replaces the first

    dispatcher().touchBegan(320.0f, 568.0f);
    EXPECT_EQ(fired, 0) << "not on began";
    dispatcher().touchEnded(320.0f, 568.0f);
    EXPECT_EQ(fired, 1);

    dispatcher().touchBegan(320.0f, 568.0f);
    dispatcher().touchMoved(500.0f, 900.0f);
    dispatcher().touchEnded(500.0f, 900.0f);
    EXPECT_EQ(fired, 1) << "a touch that leaves the widget is cancelled";

    GameManager::isTouch = true;
    tap(320.0f, 568.0f);
    EXPECT_EQ(fired, 1) << "muted while GameManager::isTouch";
    GameManager::isTouch = false;
    tap(320.0f, 568.0f);
    EXPECT_EQ(fired, 2);
}

} // namespace
