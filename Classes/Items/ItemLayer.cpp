/*
 * Provides what item close-ups share: a touchable square picture, a tap binding and an animated
 * picture change. The change runs two sequences side by side, one for the fades and one that calls
 * back at the end, with interaction ignored from start to finish.
 */
#include "Items/ItemLayer.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"

namespace {

constexpr float TEXTURE_FADE_SECONDS = 0.5f;
// Equals both fades together, 0.5 + 0.5 s; change it along with them, or the callback no longer
// falls at the end of the fade in.
constexpr float CHANGE_SECONDS = 1.0f;
constexpr float GREATE_GAIN = 1.0f;

} // namespace

bool ItemLayer::init()
{
    if (!ImageView::init())
        return false;
    setContentSize(eng::Size{PICTURE_SIZE, PICTURE_SIZE});
    setTouchEnabled(true);
    return true;
}

void ItemLayer::setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action)
{
    // Acts on release only, so a press that ends as cancelled does nothing.
    widget->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED)
            action();
    });
}

void ItemLayer::changeTexture(const std::string& texture, std::function<void()> callback)
{
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // The new picture is loaded while the old one is fully transparent, which hides the switch.
    runAction(eng::Sequence::create(eng::FadeOut::create(TEXTURE_FADE_SECONDS),
                                    eng::CallFunc::create([this, texture] { loadTexture(texture); }),
                                    eng::FadeIn::create(TEXTURE_FADE_SECONDS)));
    runAction(eng::Sequence::create(eng::DelayTime::create(CHANGE_SECONDS),
                                    eng::CallFunc::create([callback = std::move(callback)] {
                                        // Must hold a function, since calling an empty
                                        // std::function throws. It runs before interaction
                                        // returns, so no tap meets half-changed items.
                                        callback();
                                        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE,
                                                                                 GREATE_GAIN);
                                        GameManager::getInstance()->endIgnoringInteractionEvents();
                                    })));
}
