/*
 * Builds the clear screen and then drives it as a chain of timed actions and taps. init counts the
 * bonus pieces to fix the variant, builds the widgets, and after that records the clear and resets
 * the hunt. The zoom ends in settleBackground, which brings in the closing text; tapping that text
 * opens the result counters and, once they are finished, the end panel. With every piece found the
 * panel's buttons work at once, otherwise after the bonus notice. The ways out meet in
 * sceneTransition.
 */
#include "Scenes/ClearScene.h"

#include "Common/FrameLayer.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "NativeLauncher.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/ResultLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Texts of the review panel in Korean; the other languages but Japanese take the English constants.
constexpr char KOR_REVIEW[] = "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 부탁드립니다.\n\n향후 개발에 도움이됩니다.";
constexpr char KOR_BORING[] = "시시하기";
constexpr char KOR_YES[] = "네";
// The bonus notice in Korean.
constexpr char KOR_GINGER[] = "토끼를 찾아 보자!\n\n타이틀 화면으로 돌아가서 플레이하자!";

// Eight bonus pieces end the hunt.
constexpr int ALL_GINGERS = 8;

constexpr float CLEAR_MUSIC_DELAY_SECONDS = 2.0f;
constexpr float END_TEXT_DELAY_SECONDS = 2.0f;
constexpr float FADE_SECONDS = 1.0f;
// The 2 s delay plus the 1 s fade of the closing text, so the text takes taps from the moment it
// is fully shown; change the three values together.
constexpr float END_TEXT_TAPPABLE_SECONDS = 3.0f;
constexpr float PANEL_HOLD_SECONDS = 1.0f;
// Matches NOTICE_DELAY_SECONDS, so input stays off until the notice is due.
constexpr float NOTICE_BLOCK_SECONDS = 2.0f;
constexpr float NOTICE_DELAY_SECONDS = 2.0f;
constexpr float BLINK_SECONDS = 0.3f;
constexpr float REVIEW_DELAY_SECONDS = 1.0f;

// The zoom: a long zoom-out, two quick pulses, then the picture settles.
constexpr float ZOOM_DELAY_SECONDS = 2.45f;
constexpr float ZOOM_OUT_SECONDS = 6.45f;
constexpr float ZOOM_OUT_SCALE = 0.48f;
constexpr float PULSE_SECONDS = 0.1f;
constexpr float FIRST_PULSE_SCALE = 0.6f;
constexpr float SECOND_PULSE_SCALE = 0.9f;
constexpr float PULSE_HOLD_SECONDS = 0.4f;
// With every piece found the picture closes in on the rabbits.
constexpr float FOUND_SETTLE_SECONDS = 0.2f;
constexpr float FOUND_SETTLE_SCALE = 1.82f;
const eng::Vec2 FOUND_SETTLE_POSITION{1005.0f, 474.0f};
constexpr float FIRST_CLEAR_SETTLE_SECONDS = 0.1f;
constexpr float FIRST_CLEAR_SETTLE_SCALE = 1.53f;

eng::LanguageType language()
{
    return eng::Application::getCurrentLanguage();
}

} // namespace

ClearScene* ClearScene::create()
{
    return eng::createObject<ClearScene>();
}

bool ClearScene::init()
{
    if (!Vantor::Scene::init())
        return false;
    // Fixed before the reset below, so the variant shows the hunt that has just ended.
    allGingersFound = BonusListLayer::getGingerCount() == ALL_GINGERS;
    // Reads allGingersFound, so it has to follow the count above. It also has to precede the
    // progress calls below, since a false return here must leave the clear unrecorded.
    if (!createButtons())
        return false;
    // The manager records this screen only once it is built, so the fade runs on the screen left behind.
    SoundManager::getInstance()->stopMusic();
    ProgressManager* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::GAME_CLEAR);
    progress->resetGingerBread();
    // Saved after both changes, so the clear and the emptied hunt are stored together. A process
    // that ends earlier can leave eight found pieces behind, which
    // GameScene::finishInterruptedBonusHunt picks up at the next start.
    CsvManager::getInstance()->saveAll();
    runAction(eng::Sequence::create(eng::DelayTime::create(CLEAR_MUSIC_DELAY_SECONDS), eng::CallFunc::create([] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    })));
    return true;
}

void ClearScene::setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action)
{
    widget->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED)
            action();
    });
}

void ClearScene::sceneTransition()
{
    // Both buttons go: either one leads here, and a second way out would build a second title.
    titleButton->setTouchEnabled(false);
    reviewButton->setTouchEnabled(false);
    endPanel->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}

bool ClearScene::createButtons()
{
    const std::string layout = Constants::ClearScene::NAME;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    if (root == nullptr)
        return false;
    using Vantor::LayoutLookup::child;
    background = child<eng::ui::Widget>(root, Constants::ClearScene::BACKGROUND, layout);
    auto* frame = child<eng::ui::Widget>(root, Constants::ClearScene::FRAME, layout);
    // REVIEW names two things: this panel under the root and, further down, the button inside the
    // chosen panel.
    auto* reviewPanel = child<eng::ui::Widget>(root, Constants::ClearScene::REVIEW, layout);
    auto* ginger = child<eng::ui::Widget>(root, Constants::ClearScene::GINGER, layout);
    auto* sentence = child<eng::ui::Widget>(root, Constants::ClearScene::SENTENCE, layout);
    // The nodes of both variants must exist, but just one panel and one text are wired up. Either
    // panel holds its buttons under the same two names, so the lookups below need not ask which it
    // is.
    endPanel = allGingersFound ? reviewPanel : frame;
    endText = allGingersFound ? ginger : sentence;
    reviewButton = child<eng::ui::Button>(endPanel, Constants::ClearScene::REVIEW, layout);
    titleButton = child<eng::ui::Button>(endPanel, Constants::ClearScene::TITLE, layout);
    if (background == nullptr || frame == nullptr || reviewPanel == nullptr || ginger == nullptr ||
        sentence == nullptr || reviewButton == nullptr || titleButton == nullptr)
        return false;
    resultLayer = ResultLayer::create();
    if (resultLayer == nullptr)
        return false;
    addChild(root);
    addChild(resultLayer);

    setWidgetEvent(reviewButton, [this] { review(); });
    setWidgetEvent(endText, [this] { tapEndText(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(endPanel, [this] { sceneTransition(); });
    if (language() != eng::LanguageType::JAPANESE)
        localize();
    runAnimation();
    return true;
}

void ClearScene::localize()
{
    auto* label = Vantor::LayoutLookup::child<eng::ui::Text>(endPanel, Constants::ClearScene::LABEL,
                                                             Constants::ClearScene::NAME);
    // On a first clear the panel keeps the layout's texts.
    if (label == nullptr || !allGingersFound)
        return;
    const bool korean = language() == eng::LanguageType::KOREAN;
    label->setFontName("");
    label->setString(korean ? KOR_REVIEW : MessageConstants::FrameLayer::EN_REVIEW);
    // The answers fit the buttons' existing jobs: the refusal on the title button goes straight
    // back to the title, the yes on the review button goes by way of the store page.
    titleButton->setTitleText(korean ? KOR_BORING : FrameLayer::BORING);
    reviewButton->setTitleText(korean ? KOR_YES : FrameLayer::EN_YES);
    titleButton->setTitleFontName("");
    reviewButton->setTitleFontName("");
}

void ClearScene::runAnimation()
{
    // The steps add up to 2.45 + 6.45 + 0.1 + 0.4 + 0.1 + 0.4 = 9.9 s before settleBackground
    // runs, with the picture at scale 0.9 by then. The closing text can be tapped 3 s after that,
    // about 12.9 s in.
    background->runAction(eng::Sequence::create(
        eng::DelayTime::create(ZOOM_DELAY_SECONDS), eng::ScaleTo::create(ZOOM_OUT_SECONDS, ZOOM_OUT_SCALE),
        eng::ScaleTo::create(PULSE_SECONDS, FIRST_PULSE_SCALE), eng::DelayTime::create(PULSE_HOLD_SECONDS),
        eng::ScaleTo::create(PULSE_SECONDS, SECOND_PULSE_SCALE), eng::DelayTime::create(PULSE_HOLD_SECONDS),
        eng::CallFunc::create([this] { settleBackground(); })));
}

void ClearScene::settleBackground()
{
    if (allGingersFound) {
        // Two separate actions run side by side, so the picture moves and grows from 0.9 to 1.82
        // within the same 0.2 s.
        background->runAction(eng::MoveTo::create(FOUND_SETTLE_SECONDS, FOUND_SETTLE_POSITION));
        background->runAction(eng::ScaleTo::create(FOUND_SETTLE_SECONDS, FOUND_SETTLE_SCALE));
    } else {
        // The target is the position the picture already has, so on a first clear it grows in
        // place.
        background->runAction(eng::MoveTo::create(FIRST_CLEAR_SETTLE_SECONDS, background->getPosition()));
        background->runAction(eng::ScaleTo::create(FIRST_CLEAR_SETTLE_SECONDS, FIRST_CLEAR_SETTLE_SCALE));
    }
    endText->runAction(
        eng::Sequence::create(eng::DelayTime::create(END_TEXT_DELAY_SECONDS), eng::FadeIn::create(FADE_SECONDS)));
    SoundManager::getInstance()->stopMusic();
    runAction(eng::Sequence::create(eng::DelayTime::create(END_TEXT_TAPPABLE_SECONDS),
                                    eng::CallFunc::create([this] { endText->setTouchEnabled(true); })));
}

// One tap target serves two steps. The first tap opens the counters; while they are still running
// neither branch applies and a tap does nothing; once isFinished holds, the next tap moves on to
// the panel.
void ClearScene::tapEndText()
{
    if (!resultLayer->isShown() && !resultLayer->isTapEnabled())
        resultLayer->show();
    else if (resultLayer->isFinished())
        showNextLayer();
}

void ClearScene::showNextLayer()
{
    // A further tap during the fade would start the sequence a second time.
    endText->setTouchEnabled(false);
    endPanel->runAction(eng::Sequence::create(eng::FadeTo::create(FADE_SECONDS, 255),
                                              eng::DelayTime::create(PANEL_HOLD_SECONDS),
                                              eng::CallFunc::create([this] {
                                                  // Reached 2 s after the tap, 1 s of fade and 1 s of
                                                  // hold. On a first clear this passes false, and the
                                                  // buttons wait for showFrameLayer to enable them.
                                                  reviewButton->setTouchEnabled(allGingersFound);
                                                  titleButton->setTouchEnabled(allGingersFound);
                                                  // The panel's own listener also leads to the title,
                                                  // so without this a tap beside the buttons could
                                                  // leave the screen.
                                                  endPanel->setTouchEnabled(false);
                                                  if (!allGingersFound)
                                                      showFrameLayer();
                                              })));
}

void ClearScene::showFrameLayer()
{
    GameManager::getInstance()->beginIgnoringInteractionEvents(NOTICE_BLOCK_SECONDS);
    using Vantor::LayoutLookup::child;
    if (auto* label = child<eng::ui::Text>(endPanel, Constants::ClearScene::LABEL, Constants::ClearScene::NAME))
        label->runAction(eng::Sequence::create(eng::DelayTime::create(0.0f), eng::FadeIn::create(FADE_SECONDS)));
    // Optional like the label. It is flipped once right away and then every 0.3 s, a full cycle of
    // 0.6 s. The action runs on obj itself, so the captured pointer is not used after obj is gone.
    if (eng::Node* obj = child<eng::Node>(endPanel, ObjectConstants::ObjectName::OBJ, Constants::ClearScene::NAME)) {
        obj->setVisible(!obj->isVisible());
        obj->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::DelayTime::create(BLINK_SECONDS), eng::CallFunc::create([obj] { obj->setVisible(!obj->isVisible()); }))));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(NOTICE_DELAY_SECONDS), eng::CallFunc::create([this] {
        FrameLayer* notice = FrameLayer::createWithText(FrameLayer::SINGLE_BUTTON, MessageConstants::FrameLayer::GINGER,
                                                        FrameLayer::fileName::WARNING);
        if (notice != nullptr && language() != eng::LanguageType::JAPANESE)
            notice->setMessage(language() == eng::LanguageType::KOREAN ? KOR_GINGER
                                                                      : MessageConstants::FrameLayer::EN_GINGER);
        // Outside the check on notice, so the player can leave the screen even if the notice could
        // not be made.
        reviewButton->setTouchEnabled(true);
        titleButton->setTouchEnabled(true);
    })));
}

void ClearScene::review()
{
    // Muted before the 1 s wait, so a second tap can neither open the store again nor go to the
    // title early.
    reviewButton->setTouchEnabled(false);
    titleButton->setTouchEnabled(false);
    NativeLauncher::jumpUrl(NativeLauncher::Url::STORE_PAGE);
    runAction(eng::Sequence::create(eng::DelayTime::create(REVIEW_DELAY_SECONDS),
                                    eng::CallFunc::create([this] { sceneTransition(); })));
}
