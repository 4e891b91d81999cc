/*
 * Shows the tutorial pages one at a time over a dimming background and removes itself after the
 * last page or a skip. init collects the page images in order, starts the first fade and connects
 * the two touch targets. pageIndex is the state that advance moves on: each accepted tap fades the
 * current page out, and the callback at the end of that fade either brings in the next page or
 * calls finish. Both ways out meet in finish, whose removal of the layer leads to onExit.
 */
#include "Scenes/TutorialLayer.h"

#include <algorithm>
#include <array>

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr char SKIP[] = "skip";
constexpr char TOUCH[] = "touch";
constexpr int PAGE_COUNT = 6;
constexpr uint8_t SHOWN_OPACITY = 255;
// The screen below dims to 80 % black.
constexpr uint8_t DIM_OPACITY = 204;
constexpr float EASE_RATE = 2.0f;
constexpr float FIRST_PAGE_DELAY_SECONDS = 1.0f;
constexpr float PAGE_FADE_SECONDS = 1.0f;
constexpr float PAGE_PAUSE_SECONDS = 0.5f;
constexpr float DIM_SECONDS = 1.0f;
constexpr float SKIP_DELAY_SECONDS = 2.0f;
constexpr float SKIP_FADE_SECONDS = 1.0f;
constexpr float LEAVE_SECONDS = 0.5f;
constexpr float SKIP_BLOCK_SECONDS = 0.5f;

// The order here is the order in which the pages are shown; the picture lists are matched to it by
// index.
constexpr std::array<const char*, PAGE_COUNT> PAGE_NAMES{
    Constants::TutorialLayer::TAP,   Constants::TutorialLayer::PRESS_HOLD, Constants::TutorialLayer::SWIPE,
    Constants::TutorialLayer::MUSIC, Constants::TutorialLayer::MEMO,       Constants::TutorialLayer::HINT,
};

constexpr std::array<const char*, PAGE_COUNT> KOREAN_PAGES{
    "tutorial_kor_1.png", "tutorial_kor_2.png", "tutorial_kor_3.png",
    "tutorial_kor_4.png", "tutorial_kor_5.png", "tutorial_kor_6.png",
};

} // namespace

const std::string TutorialLayer::EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
const std::string TutorialLayer::EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
const std::string TutorialLayer::EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
const std::string TutorialLayer::EN_MUSIC_ICON = "tutorial_5-1.png";
const std::string TutorialLayer::EN_MEMO_ICON = "tutorial_6-1.png";
const std::string TutorialLayer::EN_HINT_ICON = "tutorial_4-1.png";

// The flag is set here rather than in init, so it pairs with the destructor even when init fails.
// It is a plain on/off value: with two layers alive, the first one destroyed would clear it for
// both.
TutorialLayer::TutorialLayer()
{
    GameManager::getInstance()->setTutorialFlg(true);
}

TutorialLayer::~TutorialLayer()
{
    GameManager::getInstance()->setTutorialFlg(false);
}

void TutorialLayer::onExit()
{
    BaseLayer::onExit();
    // The tutorial condition is complete by now, so the bars of the game screen appear. This is done as
    // the tutorial leaves the screen rather than in the destructor, which may run only after its screen
    // (still the current screen layer) has been destroyed.
    if (auto* game = SceneManager::getInstance()->getCurrentLayerAs<GameScene>())
        game->setVisibleBars();
}

TutorialLayer* TutorialLayer::create()
{
    return eng::createObject<TutorialLayer>();
}

bool TutorialLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    // Done from the moment it is shown: read, skipped or cut short by leaving the app. Also when its
    // layout is damaged, so that a later start shows the bars instead of trying again.
    ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_DONE);

    const std::string layout = Constants::TutorialLayer::NAME;
    using Vantor::LayoutLookup::child;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    // Pages are added in the order of PAGE_NAMES, so pageIndex serves as an index into pages. One
    // missing page fails init, which means pages holds all six once the layer is in use.
    for (const char* name : PAGE_NAMES) {
        auto* page = child<eng::ui::ImageView>(root, name, layout);
        if (page == nullptr)
            return false;
        pages.pushBack(page);
    }
    skipButton = child<eng::ui::Button>(root, SKIP, layout);
    touchArea = child<eng::ui::Widget>(root, TOUCH, layout);
    if (skipButton == nullptr || touchArea == nullptr)
        return false;
    addChild(root);
    setContentSize(root->getContentSize());

    // The easing wraps the delay and the fade together as one two-second action. A tap before its
    // end does nothing, as advance waits for full opacity.
    pages.at(static_cast<size_t>(pageIndex))
        ->runAction(eng::EaseInOut::create(eng::Sequence::create(eng::DelayTime::create(FIRST_PAGE_DELAY_SECONDS),
                                                                 eng::FadeIn::create(PAGE_FADE_SECONDS)),
                                           EASE_RATE));
    // Acts on the layer's own colour, which starts fully transparent, and runs alongside the fade
    // of the first page.
    runAction(eng::EaseInOut::create(eng::FadeTo::create(DIM_SECONDS, DIM_OPACITY), EASE_RATE));
    // Japanese keeps the pictures that the layout itself names.
    if (eng::Application::getCurrentLanguage() != eng::LanguageType::JAPANESE)
        localize();

    // Kept unseen for the first 2 s; the button is fully in after 3 s.
    skipButton->setOpacity(0);
    skipButton->runAction(
        eng::Sequence::create(eng::DelayTime::create(SKIP_DELAY_SECONDS), eng::FadeIn::create(SKIP_FADE_SECONDS)));
    setWidgetEvent(skipButton, [this] { skip(); });
    setWidgetEvent(touchArea, [this] { advance(); });
    return true;
}

void TutorialLayer::localize()
{
    // Starts with the English pictures, which serve for every language other than Korean that
    // reaches this method; Korean then replaces all six.
    std::array<std::string, PAGE_COUNT> pictures{EN_SINGLE_TOUCH_ICON, EN_DOUBLE_TOUCH_ICON, EN_LONG_TOUCH_ICON,
                                                 EN_MUSIC_ICON,        EN_MEMO_ICON,         EN_HINT_ICON};
    if (eng::Application::getCurrentLanguage() == eng::LanguageType::KOREAN)
        std::copy(KOREAN_PAGES.begin(), KOREAN_PAGES.end(), pictures.begin());
    for (size_t i = 0; i < pages.size() && i < pictures.size(); ++i)
        pages.at(i)->loadTexture(pictures[i]);
}

bool TutorialLayer::claimsTouch(const eng::Vec2&) const
{
    return true;
}

void TutorialLayer::advance()
{
    // After the last page pageIndex is 6 and the touch area is enabled again while finish fades
    // the layer, so a tap can still arrive here. Without this check it would read past the end of
    // pages.
    if (pageIndex >= PAGE_COUNT)
        return;
    eng::ui::ImageView* page = pages.at(static_cast<size_t>(pageIndex));
    // A page still fading in ignores the tap. After a page change the next tap therefore counts
    // only once the 0.5 s pause and the 1 s fade are over.
    if (page->getOpacity() != SHOWN_OPACITY)
        return;
    // Off until the fade-out ends: just after the tap the page may still be at full opacity, and a
    // second tap would start another fade and move pageIndex on twice.
    touchArea->setTouchEnabled(false);
    page->runAction(eng::EaseInOut::create(
        eng::Sequence::create(eng::FadeOut::create(PAGE_FADE_SECONDS), eng::CallFunc::create([this] {
                                  touchArea->setTouchEnabled(true);
                                  ++pageIndex;
                                  // Leaving page 5 makes pageIndex 6, which has no entry in pages,
                                  // so the layer closes instead of fading in a next page.
                                  if (pageIndex == PAGE_COUNT) {
                                      finish();
                                      return;
                                  }
                                  pages.at(static_cast<size_t>(pageIndex))
                                      ->runAction(eng::Sequence::create(eng::DelayTime::create(PAGE_PAUSE_SECONDS),
                                                                        eng::FadeIn::create(PAGE_FADE_SECONDS)));
                              })),
        EASE_RATE));
}

void TutorialLayer::skip()
{
    // The block lasts 0.5 s, as long as the fade in finish, so that a second tap on the button
    // does not start the closing again. Keep SKIP_BLOCK_SECONDS at least as long as LEAVE_SECONDS.
    GameManager::getInstance()->createTouchBlockLayer(SKIP_BLOCK_SECONDS);
    finish();
}

void TutorialLayer::finish()
{
    runAction(eng::Sequence::create(eng::FadeOut::create(LEAVE_SECONDS), eng::CallFunc::create([this] {
                                        // Removal runs onExit, so the bars are handled before the
                                        // memo swipe is enabled. It may also drop the last
                                        // reference to this layer, so what follows must not touch
                                        // its members.
                                        removeFromParent();
                                        MemoManager::getInstance()->enabled = true;
                                    })));
}
