/*
 * Presents the results after the game is cleared: three counters spin with random figures until
 * the player taps them to a stop one at a time. init() prepares a transparent screen, show()
 * starts the spinning and, after a lead-in, lets taps through to result(), which moves the stage
 * from 0 to 3. The OK button that appears after the last reveal and the confirmed skip both end in
 * close(), which zeroes the stored counts, fades out and finally sets the finished flag.
 */
#include "Scenes/ResultLayer.h"

#include "Common/Common.h"
#include "Common/FrameLayer.h"
#include "Common/LayoutLookup.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

constexpr char TIME_COUNT[] = "timeCount";
constexpr char TOUCH_COUNT[] = "touchCount";
constexpr char HINT_COUNT[] = "hintCount";
constexpr char OK[] = "ok";
constexpr char SKIP[] = "skip";
constexpr char STAR_PARTICLE[] = "star.plist";

constexpr char SKIP_QUESTION[] = "結果を見ずに先に進みますか？";
constexpr char KOR_SKIP_QUESTION[] = "결과를 보지 않고 계속 하시겠습니까?";
constexpr char EN_SKIP_QUESTION[] = "Would you like to proceed without looking at the results?";

constexpr float DRUM_ROLL_DELAY_SECONDS = 1.0f;
constexpr float DRUM_ROLL_GAIN = 0.7f;
constexpr float LEAD_IN_SECONDS = 5.5f;
constexpr float FADE_SECONDS = 1.0f;
// The clear screen dims to 80 % black behind the counters.
constexpr uint8_t DIM_OPACITY = 204;
constexpr float SPIN_SECONDS = 0.1f;
constexpr int LAST_STAGE = 2;
constexpr float BETWEEN_REVEALS_SECONDS = 1.0f;
constexpr float AFTER_LAST_REVEAL_SECONDS = 7.0f;
constexpr float EFFECT_GAIN = 1.0f;
constexpr float CLAP_DELAY_SECONDS = 1.0f;
constexpr float OK_DELAY_SECONDS = 7.0f;
constexpr float CLOSE_BLOCK_SECONDS = 1.5f;
constexpr float FINISH_DELAY_SECONDS = 0.5f;
constexpr int PARTICLE_Z_ORDER = 100;
constexpr float PARTICLE_SCALE = 0.5f;
constexpr float PARTICLE_SECONDS = 2.0f;

// Gives a number from offset to offset + modulus - 1; the modulus must not be 0. With 88 and 10, a
// random value of 100 becomes 100 % 88 + 10 = 22.
std::string randomPart(uint32_t modulus, uint32_t offset)
{
    return Vantor::Common::to_string(eng::Random::next() % modulus + offset);
}

// Spinning figures: a fresh random number for every part.
std::string spinningTime()
{
    // Hours run from 0 to 8, minutes and seconds from 10 to 97. Starting at 10 keeps two digits
    // without padding, so the text does not change its length while spinning; the values need not
    // be real clock times.
    const std::string hours = randomPart(9, 0);
    const std::string minutes = randomPart(88, 10);
    return hours + ":" + minutes + ":" + randomPart(88, 10);
}

std::string spinningTouchCount()
{
    // From 1000 to 9887, thus always four digits.
    return randomPart(8888, 1000);
}

std::string spinningHintCount()
{
    return randomPart(88, 10);
}

const char* skipQuestion()
{
    switch (eng::Application::getCurrentLanguage()) {
    case eng::LanguageType::JAPANESE: return SKIP_QUESTION;
    case eng::LanguageType::KOREAN: return KOR_SKIP_QUESTION;
    default: return EN_SKIP_QUESTION;
    }
}

} // namespace

ResultLayer* ResultLayer::create()
{
    return eng::createObject<ResultLayer>();
}

bool ResultLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    const std::string layout = LAYER_NAME;
    rootNode = eng::LayoutLoader::createNode(layout);
    if (rootNode == nullptr)
        return false;
    addChild(rootNode);
    // The screen stays transparent until show() fades it in.
    rootNode->setOpacity(0);
    using Vantor::LayoutLookup::child;
    timeCountText = child<eng::ui::Text>(rootNode, TIME_COUNT, layout);
    touchCountText = child<eng::ui::Text>(rootNode, TOUCH_COUNT, layout);
    hintCountText = child<eng::ui::Text>(rootNode, HINT_COUNT, layout);
    okButton = child<eng::ui::Widget>(rootNode, OK, layout);
    skipButton = child<eng::ui::Widget>(rootNode, SKIP, layout);
    if (timeCountText == nullptr || touchCountText == nullptr || hintCountText == nullptr || okButton == nullptr ||
        skipButton == nullptr)
        return false;
    // Bound here but untouchable until show(): before the counters run there is nothing to skip.
    setWidgetEvent(skipButton, [this] { askToSkip(); });
    return true;
}

void ResultLayer::show()
{
    // Only the first call counts; a repeat would start the drum roll and the spinning a second
    // time.
    if (shown)
        return;
    runAction(eng::Sequence::create(eng::DelayTime::create(DRUM_ROLL_DELAY_SECONDS), eng::CallFunc::create([] {
        SoundManager::getInstance()->play(SoundManager::fileName::DRUM_ROLL_START, DRUM_ROLL_GAIN);
    })));
    shown = true;
    skipButton->setTouchEnabled(true);
    // Taps reveal nothing during the first 5.5 seconds, while the skip button already works.
    runAction(eng::Sequence::create(eng::DelayTime::create(LEAD_IN_SECONDS),
                                    eng::CallFunc::create([this] { tapEnabled = true; })));
    rootNode->runAction(eng::FadeIn::create(FADE_SECONDS));
    runAction(eng::FadeTo::create(FADE_SECONDS, DIM_OPACITY));
    spin(timeCountText, spinningTime);
    spin(touchCountText, spinningTouchCount);
    spin(hintCountText, spinningHintCount);
}

// Touches are claimed only between the end of the lead-in and the last reveal.
bool ResultLayer::claimsTouch(const eng::Vec2&) const
{
    return tapEnabled;
}

// Dragging has no effect; a reveal happens when the finger is lifted.
void ResultLayer::onTouchMoved(eng::Touch*, eng::Event*)
{
}

void ResultLayer::onTouchEnded(eng::Touch*, eng::Event*)
{
    if (shown && tapEnabled)
        result();
}

// Reveals one counter per call: time at stage 0, touches at 1, hints at 2. After that the stage is
// 3 and the default case returns before any sound or block.
void ResultLayer::result()
{
    DataManager* data = DataManager::getInstance();
    switch (stage) {
    case 0: reveal(timeCountText, TimeManager::getInstance()->toTime(data->getTime())); break;
    case 1: reveal(touchCountText, Vantor::Common::to_string(data->getTouchCount())); break;
    case LAST_STAGE:
        reveal(hintCountText, Vantor::Common::to_string(data->getHintCount()));
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, EFFECT_GAIN, CLAP_DELAY_SECONDS);
        // Ends the tapping, so that later touches are left to the OK button.
        tapEnabled = false;
        // The wait matches the 7 second block set below: the button begins to fade in as the block
        // ends and can be pressed one second later, 8 seconds after the last reveal.
        okButton->runAction(eng::Sequence::create(
            eng::DelayTime::create(OK_DELAY_SECONDS), eng::FadeIn::create(FADE_SECONDS),
            eng::CallFunc::create([this] {
                // Untouchable until now, so the hidden button neither eats reveal taps nor closes twice.
                okButton->setTouchEnabled(true);
                setWidgetEvent(okButton, [this] { close(); });
            })));
        break;
    default: return;
    }
    // Skipping is offered only until the first reveal; later calls repeat this without further
    // effect.
    skipButton->runAction(eng::FadeOut::create(FADE_SECONDS));
    skipButton->setTouchEnabled(false);
    // Must be read before the stage is raised below: stages 0 and 1 block for 1 second, stage 2
    // for 7.
    GameManager::getInstance()->beginIgnoringInteractionEvents(stage == LAST_STAGE ? AFTER_LAST_REVEAL_SECONDS
                                                                                   : BETWEEN_REVEALS_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRUM_ROLL_END, EFFECT_GAIN);
    ++stage;
}

void ResultLayer::showParticle(const eng::Vec2& point)
{
    eng::ParticleSystem* stars = eng::ParticleSystem::create(STAR_PARTICLE);
    if (stars == nullptr)
        return;
    // Without the particle file the reveal simply goes without stars.
    stars->resetSystem();
    stars->setPosition(point);
    stars->setScale(PARTICLE_SCALE);
    addChild(stars, PARTICLE_Z_ORDER);
    // The stars are a child of this layer and the timer runs on it too, so the captured pointer is
    // not used after the layer is gone.
    runAction(eng::Sequence::create(eng::DelayTime::create(PARTICLE_SECONDS),
                                    eng::CallFunc::create([stars] { stars->removeFromParent(); })));
}

void ResultLayer::close()
{
    okButton->setTouchEnabled(false);
    tapEnabled = false;
    // Cancels what show() may still have pending. After a skip at 4.5 seconds, for example, the
    // lead-in callback would otherwise turn taps on again at 5.5, before the closing ends at 6.
    stopAllActions();
    DataManager* data = DataManager::getInstance();
    // The reveals read these same stored values, so taps had to be turned off first; a reveal
    // after this point would show zeros.
    data->saveHintCount(0);
    data->saveTime(0);
    data->saveTouchCount(0);
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_BLOCK_SECONDS);
    SoundManager::getInstance()->stopMusic();
    rootNode->runAction(eng::FadeOut::create(FADE_SECONDS));
    // The flag is set after 1 + 0.5 seconds, as long as the block above lasts.
    runAction(eng::Sequence::create(eng::FadeOut::create(FADE_SECONDS), eng::DelayTime::create(FINISH_DELAY_SECONDS),
                                    eng::CallFunc::create([this] { finished = true; })));
}

void ResultLayer::askToSkip()
{
    FrameLayer* question = FrameLayer::createWithText(FrameLayer::YES_NO, skipQuestion(), "");
    if (question == nullptr)
        return;
    // Leaving this way shows no results, but it clears the stored counts just as the OK button
    // does.
    question->setTouchEvent([this] {
        skipButton->setTouchEnabled(false);
        skipButton->runAction(eng::FadeOut::create(FADE_SECONDS));
        close();
    });
}

void ResultLayer::reveal(eng::ui::Text* counter, const std::string& value)
{
    // The spinning never ends by itself. If it were not stopped first, its next tick, at most 0.1
    // seconds later, would overwrite the real value.
    counter->stopAllActions();
    counter->setString(value);
    const eng::Vec2& position = counter->getPosition();
    // The stars appear half the counter's width to the left of its position: at x 320 and a width
    // of 100, that is 270.
    showParticle({position.x - counter->getContentSize().width * 0.5f, position.y});
}

// Sets a new figure about ten times a second, starting after the first 0.1 seconds. The action
// runs on the counter itself, so each counter can be stopped alone and stopping the layer's
// actions leaves it spinning.
void ResultLayer::spin(eng::ui::Text* counter, std::string (*figure)())
{
    counter->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(SPIN_SECONDS), eng::CallFunc::create([counter, figure] { counter->setString(figure()); }))));
}
