/*
 * Plays a cut-scene as a chain of timed callbacks. init fades out the black cover and starts
 * action1; each step then calls fade, whose callback starts the next one while the cover hides the
 * change, and action5 ends in close. Each picture appears over the last, so the steps must run in
 * order. Counted from init they start at about 1.5, 5.2, 9.9, 14.6 and 18.8 s, so a changed
 * duration also shifts them against the end of the touch block.
 */
#include "ObjectLayers/RightWall/SharkAction.h"

#include <utility>

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float BOMB_DELAY_SECONDS = 0.5f;
constexpr float BOMB_GAIN = 1.0f;
constexpr float BOMB2_GAIN = 0.7f;
constexpr float PAPA_DELAY_SECONDS = 1.5f;
constexpr float PAPA_GAIN = 1.0f;
// Before the clear the whole cut-scene is untouchable; after it, taps come back just before step 2,
// whose bonus piece can then be tapped.
constexpr float BLOCK_SECONDS = 25.0f;
// Step 2 starts 1 + 0.5 + 3 + 0.7 = 5.2 s after init; a longer block would eat into the time for
// tapping the bonus.
constexpr float CLEARED_BLOCK_SECONDS = 5.0f;
constexpr float OPENING_DELAY_SECONDS = 1.0f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float BLACK_HOLD_SECONDS = 0.5f;
// into the cross-fade: the cover is fully black from 0.5 s to 1 s
constexpr float BLACK_CALLBACK_SECONDS = 0.7f;
constexpr float EASE_RATE = 2.0f;
// A step's picture stands this long before its flyer sets off.
constexpr float FLIGHT_DELAY_SECONDS = 1.0f;
// The shrinking ends about 4 s into the step, after 1 s of waiting and 3 s of moving, just as the
// fade begun at 3.5 s has turned the screen black.
constexpr float STEP4_SECONDS = 3.5f;
constexpr float STEP5_SECONDS = 5.0f;
constexpr float CLOSE_DELAY_SECONDS = 1.0f;
constexpr eng::Vec2 STEP1_TARGET{741.0f, 716.0f};
constexpr float STEP2_TARGET_X = 680.0f;
constexpr eng::Vec2 STEP3_TARGET{753.0f, 616.0f};
// 300 shrinks by 0.5 %, 10 ms apart: 3 s, ending near 0.22 of the starting scale
constexpr int SHRINK_STEPS = 300;
constexpr float SHRINK_STEP_SECONDS = 0.01f;
constexpr float SHRINK_FACTOR = 0.995f;

eng::FiniteTimeAction* eased(eng::FiniteTimeAction* action)
{
    return eng::EaseInOut::create(action, EASE_RATE);
}

} // namespace

SharkAction* SharkAction::create()
{
    return eng::createObject<SharkAction>();
}

bool SharkAction::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    picture2 = rootChild<eng::Node>("2");
    picture3 = rootChild<eng::Node>("3");
    picture4 = rootChild<eng::Node>("4");
    picture5 = rootChild<eng::Node>("5");
    black = rootChild<eng::Node>(Name::BLACK);
    frontObj = frontChild<eng::Node>(Name::OBJ);
    obj2 = child<eng::Node>(picture2, Name::OBJ);
    bonus = child<eng::ui::Widget>(picture2, Name::BONUS);
    obj3 = child<eng::Node>(picture3, Name::OBJ);
    obj4 = child<eng::Node>(picture4, Name::OBJ);
    moon = child<eng::Node>(picture4, Name::MOON);
    // A node found under picture2, picture3 or picture4 vouches for its picture, so of the
    // pictures only picture5 is listed. The check comes before the sound and the touch block, so a
    // failed init starts neither.
    const eng::Node* needed[] = {picture5, black, frontObj, obj2, obj3, obj4, moon, bonus};
    for (const eng::Node* node : needed) {
        if (node == nullptr)
            return false;
    }

    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOMB, BOMB_GAIN, BOMB_DELAY_SECONDS);
    GameManager::getInstance()->createTouchBlockLayer(isCleared() ? CLEARED_BLOCK_SECONDS : BLOCK_SECONDS);
    setOpaque(black, true);
    black->runAction(eng::Sequence::create(eng::DelayTime::create(OPENING_DELAY_SECONDS),
                                           eased(eng::FadeOut::create(FADE_SECONDS)),
                                           eng::CallFunc::create([this] { action1(); })));
    finishInit();
    return true;
}

void SharkAction::loadLayer()
{
}

void SharkAction::action1()
{
    fly(frontObj, 0.0f, STEP1_TARGET);
    runAfter(moveSeconds, [this] { fade([this] { action2(); }); });
}

void SharkAction::action2()
{
    picture2->setVisible(true);
    setBonusGameItem(BonusListLayer::SHARK_ACTION, bonus);
    // The target takes the node's own height, so this flight is level.
    fly(obj2, FLIGHT_DELAY_SECONDS, {STEP2_TARGET_X, obj2->getPositionY()});
    runAfter(FLIGHT_DELAY_SECONDS + moveSeconds, [this] {
        fade([this] {
            action3();
            // picture2 stays visible beneath picture3, so the bonus has to be hidden by itself,
            // while the cover is still black.
            bonus->setVisible(false);
        });
    });
}

void SharkAction::action3()
{
    picture3->setVisible(true);
    fly(obj3, FLIGHT_DELAY_SECONDS, STEP3_TARGET);
    runAfter(FLIGHT_DELAY_SECONDS + moveSeconds, [this] { fade([this] { action4(); }); });
}

void SharkAction::action4()
{
    picture4->setVisible(true);
    runAfter(FLIGHT_DELAY_SECONDS, [this] { shrinkIntoMoon(); });
    runAfter(STEP4_SECONDS, [this] {
        fade([this] {
            action5();
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOMB2, BOMB2_GAIN);
        });
    });
}

void SharkAction::action5()
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPA, PAPA_GAIN, PAPA_DELAY_SECONDS);
    picture5->setVisible(true);
    runAfter(STEP5_SECONDS, [this] {
        fade([this] {
            // This runs 0.7 s into the fade, before the fade-out due at 1 s, so stopping the
            // cover's actions cancels that fade-out.
            picture5->setVisible(false);
            // The cover stays black until the view goes.
            black->stopAllActions();
            close();
        });
    });
}

void SharkAction::fade(std::function<void()> callback)
{
    // Two sequences run side by side on the cover: 0.5 s in, 0.5 s black and 0.5 s out, and the
    // callback at 0.7 s. Both count from the same moment, so the callback's delay must stay
    // between 0.5 and 1 s to keep the swap of pictures unseen.
    black->runAction(eng::Sequence::create(eased(eng::FadeIn::create(FADE_SECONDS)),
                                           eng::DelayTime::create(BLACK_HOLD_SECONDS),
                                           eased(eng::FadeOut::create(FADE_SECONDS))));
    black->runAction(eng::Sequence::create(eng::DelayTime::create(BLACK_CALLBACK_SECONDS),
                                           eng::CallFunc::create(std::move(callback))));
}

void SharkAction::close()
{
    closeSelf(CLOSE_DELAY_SECONDS);
}

void SharkAction::fly(eng::Node* node, float delaySeconds, const eng::Vec2& target)
{
    node->runAction(
        eng::Sequence::create(eng::DelayTime::create(delaySeconds), eng::MoveTo::create(moveSeconds, target)));
}

void SharkAction::shrinkIntoMoon()
{
    const auto shrink = [this] { obj4->setScale(obj4->getScale() * SHRINK_FACTOR); };
    // Each call multiplies the current scale, so the steps compound: 0.995, then about 0.990, and
    // so on. The last is due at 2.99 s, level with the 3 s move below; a changed moveSeconds needs
    // a matching SHRINK_STEPS.
    for (int i = 0; i < SHRINK_STEPS; ++i)
        runAfter(static_cast<float>(i) * SHRINK_STEP_SECONDS, shrink);
    // Both nodes are looked up under picture4, so the moon's position serves as the target without
    // conversion.
    obj4->runAction(eng::MoveTo::create(moveSeconds, moon->getPosition()));
}
