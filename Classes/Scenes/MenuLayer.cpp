/*
 * Lays a dimming menu over the game screen and connects its buttons to the managers that do the
 * work. Creation loads the layout, insists on the buttons it will bind, fades in and only then
 * attaches the callbacks. Closing fades the menu out and takes it off its parent, while a new game
 * first passes through a yes/no question whose answer runs a static function. Interaction is
 * ignored during both fades, so no button can be pressed on a half-visible menu.
 */
#include "Scenes/MenuLayer.h"

#include "Common/FrameLayer.h"
#include "Common/LayoutLookup.h"
#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "NativeLauncher.h"
#include "Scenes/GameScene.h"
#include "Scenes/SettingLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;
// The game screen dims to 80 % black behind the menu.
constexpr uint8_t DIM_OPACITY = 204;
constexpr float QUESTION_BLOCK_SECONDS = 1.0f;
constexpr float YES_GAIN = 0.5f;
constexpr float NO_GAIN = 0.8f;

// The confirming sound shared by the opening of the menu and most of its actions; the close button
// has its own sound.
void playYes()
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, YES_GAIN);
}

} // namespace

MenuLayer* MenuLayer::create()
{
    return eng::createObject<MenuLayer>();
}

MenuLayer::MenuLayer()
{
    GameManager::getInstance()->setMenuLayerFlg(true);
}

MenuLayer::~MenuLayer()
{
    GameManager::getInstance()->setMenuLayerFlg(false);
}

void MenuLayer::onExit()
{
    BaseLayer::onExit();
    // Done as the menu leaves the screen rather than in the destructor, which may run only after its
    // screen (still the current screen layer) has been destroyed.
    if (GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>())
        scene->setVisibleBars(false, false);
}

bool MenuLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    rootNode = eng::LayoutLoader::createNode(Constants::MenuLayer::NAME);
    if (rootNode == nullptr)
        return false;
    addChild(rootNode);
    setTag(TAG);
    playYes();
    if (!findButtons())
        return false;
    rootNode->setOpacity(0);
    rootNode->runAction(eng::FadeIn::create(FADE_SECONDS));
    // Timed to the fade-in, this block ends by itself, unlike the open-ended one in close().
    GameManager::getInstance()->beginIgnoringInteractionEvents(FADE_SECONDS);
    // The layer starts fully transparent and its own opacity is the backdrop; the widgets under
    // rootNode fade in with a separate action.
    runAction(eng::FadeTo::create(FADE_SECONDS, DIM_OPACITY));
    setupButtons();
    return true;
}

bool MenuLayer::findButtons()
{
    const char* layout = Constants::MenuLayer::NAME;
    using Vantor::LayoutLookup::child;
    namespace names = Constants::MenuLayer;
    closeButton = child<eng::ui::Button>(rootNode, names::CLOSE, layout);
    backButton = child<eng::ui::Button>(rootNode, names::BACK, layout);
    hintButton = child<eng::ui::Button>(rootNode, names::HINT, layout);
    otherAppButton = child<eng::ui::Button>(rootNode, names::OTHER_APP, layout);
    shareButton = child<eng::ui::Button>(rootNode, names::SHARE, layout);
    reviewButton = child<eng::ui::Button>(rootNode, names::REVIEW, layout);
    retryButton = child<eng::ui::Button>(rootNode, names::RETRY, layout);
    // The result is dropped on purpose of the check below: a layout without this button still
    // yields a working menu.
    child<eng::ui::Button>(rootNode, names::HELP, layout);
    aboutAsButton = child<eng::ui::Button>(rootNode, names::ABOUT_AS, layout);
    settingButton = child<eng::ui::Button>(rootNode, names::SETTING, layout);
    memoButton = child<eng::ui::Button>(rootNode, names::MEMO, layout);
    lineButton = child<eng::ui::Button>(rootNode, LINE, layout);
    // setupButtons() and the callbacks use these pointers without testing them, so a new button
    // that gets bound belongs in this list too.
    for (const eng::ui::Button* button : {closeButton, backButton, hintButton, otherAppButton, shareButton,
                                          reviewButton, retryButton, aboutAsButton, settingButton, memoButton,
                                          lineButton}) {
        if (button == nullptr)
            return false;
    }
    return true;
}

void MenuLayer::setupButtons()
{
    setWidgetEvent(closeButton, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, NO_GAIN);
        close();
    });
    setWidgetEvent(backButton, [this] {
        // Switched off at the first tap, so that a second one during the fade cannot ask for the
        // title scene again.
        backButton->setTouchEnabled(false);
        SoundManager::getInstance()->stopMusic();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        playYes();
    });
    setWidgetEvent(hintButton, [] {
        playYes();
        ProgressManager::getInstance()->provideIncentive();
    });
    setWidgetEvent(otherAppButton, [] { openPage(NativeLauncher::Url::DEVELOPER_PAGE); });
    setWidgetEvent(shareButton, [] { openPage(NativeLauncher::Url::SOCIAL_PAGE); });
    setWidgetEvent(reviewButton, [] { openPage(NativeLauncher::Url::OTHER_TITLE_PAGE); });
    setWidgetEvent(retryButton, [this] { askNewGame(); });
    setWidgetEvent(aboutAsButton, [] { openPage(NativeLauncher::Url::DEVELOPER_PAGE); });
    // The settings become a child of the current screen, not of the menu, so they do not depend on
    // the menu staying there. Without a current screen nothing is created, though the sound still
    // plays.
    setWidgetEvent(settingButton, [] {
        Vantor::Scene* screen = SceneManager::getInstance()->getCurrentLayer();
        SettingLayer* settings = screen != nullptr ? SettingLayer::create() : nullptr;
        if (settings != nullptr)
            screen->addChild(settings);
        playYes();
    });
    setWidgetEvent(memoButton, [] { MemoManager::getInstance()->show(); });
    // Goes straight to the launcher instead of through openPage(), so this button plays no sound.
    setWidgetEvent(lineButton, [] { NativeLauncher::jumpUrl(NativeLauncher::Url::MESSENGER_PAGE); });
}

void MenuLayer::close()
{
    // Without a duration the block lasts until it is ended explicitly, so it must be paired with
    // the call in the callback below; if that were left out, the game would stay deaf to taps.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    rootNode->runAction(eng::FadeOut::create(FADE_SECONDS));
    runAction(eng::Sequence::create(eng::FadeOut::create(FADE_SECONDS), eng::CallFunc::create([this] {
                                        // This may destroy the menu, so what follows must not
                                        // touch its members; the remaining call goes through the
                                        // singleton only.
                                        removeFromParent();
                                        GameManager::getInstance()->endIgnoringInteractionEvents();
                                    })));
}

// Being declared here, it hides the inherited function of the same name that the sibling layers
// use. The action moves into the listener, which keeps it for as long as the listener itself
// exists; other touch phases are ignored.
void MenuLayer::setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action)
{
    widget->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED)
            action();
    });
}

void MenuLayer::askNewGame()
{
    playYes();
    GameManager::getInstance()->beginIgnoringInteractionEvents(QUESTION_BLOCK_SECONDS);
    // The question is made with the English text, and the switch below replaces it on Japanese and
    // Korean devices. Any other language therefore keeps the English one.
    FrameLayer* question = FrameLayer::createWithText(FrameLayer::YES_NO, MessageConstants::FrameLayer::EN_NEW_GAME,
                                                      FrameLayer::fileName::WARNING);
    if (question == nullptr)
        return;
    // A static function is handed over, so the answer does not rely on the menu still existing.
    question->setTouchEvent(&MenuLayer::startNewGame);
    switch (eng::Application::getCurrentLanguage()) {
    case eng::LanguageType::JAPANESE:
        question->setMessage(MessageConstants::FrameLayer::NEW_GAME);
        break;
    case eng::LanguageType::KOREAN:
        question->setMessage(KO_NEW_GAME);
        break;
    default:
        break;
    }
}

void MenuLayer::startNewGame()
{
    // The running game scene would otherwise store its old play time and taps when it goes.
    if (GameScene* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>()) {
        scene->playTime = 0.0f;
        scene->touchCount = 0;
    }
    // The stored data is cleared before the title scene is requested, so that scene starts from
    // the reset state.
    ProgressManager::getInstance()->resetAllData();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    SoundManager::getInstance()->stopMusic();
}

void MenuLayer::openPage(const char* url)
{
    NativeLauncher::jumpUrl(url);
    playYes();
}
