/*
 * Shows a modal dialog with a message, an icon and one or two buttons, built from a layout.
 * Creating it is enough to display it: initialisation wires the buttons, starts the fade-in, moves
 * the frame out of the layout and adds the dialog to the current screen's layer. A tap on a button
 * closes it through runAnimation, which fades the frame out and then removes the dialog from its
 * parent. setTouchEvent gives Yes an action of its own, run before that closing.
 */
#include "Common/FrameLayer.h"

#include "Common/LayoutLookup.h"
#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr float FADE_SECONDS = 1.0f;
constexpr int DIALOG_Z_ORDER = 100;
constexpr float GINGER_TEXT_SCALE = 1.2f;
constexpr float YES_GAIN = 0.5f;
constexpr float NO_GAIN = 0.8f;
constexpr char YES_NAME[] = "Yes";
constexpr char NO_NAME[] = "No";

bool isJapanese()
{
    return eng::Application::getCurrentLanguage() == eng::LanguageType::JAPANESE;
}

} // namespace

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message, const std::string& iconFile)
{
    auto* dialog = new FrameLayer();
    return eng::autoreleaseIfInitialised(dialog, dialog->initWithText(type, message, iconFile));
}

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& iconFile)
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    const std::string layout = Constants::FrameLayer::NAME;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    frame = Vantor::LayoutLookup::child<eng::Sprite>(root, Constants::FrameLayer::FRAME, layout);
    text = Vantor::LayoutLookup::child<eng::ui::Text>(frame, Constants::FrameLayer::TEXT, layout);
    yesButton = Vantor::LayoutLookup::child<eng::ui::Button>(frame, YES_NAME, layout);
    noButton = Vantor::LayoutLookup::child<eng::ui::Button>(frame, NO_NAME, layout);
    // These four are required, so a layout lacking one makes creation fail; the icon below is
    // optional and is simply left out.
    if (frame == nullptr || text == nullptr || yesButton == nullptr || noButton == nullptr)
        return false;

    frame->setOpacity(0);
    frameType = type;
    text->setString(message);
    if (auto* icon = Vantor::LayoutLookup::child<eng::ui::ImageView>(frame, Constants::FrameLayer::IMAGE, layout))
        icon->loadTexture(iconFile);
    createButtons();
    // Must follow createButtons: for a single button it replaces the Yes title that may have been
    // set there.
    setup();
    setOpacity(0);
    runAnimation(true);
    // Only the frame is shown: it moves from the layout's root into the dialog, actions and all.
    frame->retain();
    // The extra reference keeps the frame alive between its two parents, and false keeps the
    // running fade-in, which a cleanup would stop.
    frame->removeFromParentAndCleanup(false);
    addChild(frame);
    frame->release();
    show();
    if (!isJapanese()) {
        text->setFontName("");
        text->setFontSize(SYSTEM_FONT_SIZE);
        yesButton->setTitleFontName("");
        noButton->setTitleFontName("");
    }
    if (message == MessageConstants::FrameLayer::GINGER || message == MessageConstants::FrameLayer::EN_GINGER)
        text->setScale(GINGER_TEXT_SCALE);
    return true;
}

void FrameLayer::setTouchEvent(std::function<void()> action)
{
    // Replaces the plain closing callback that createButtons gave this button; No keeps its own.
    setWidgetEvent(yesButton, [this, action = std::move(action)] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, YES_GAIN);
        // The action may take the dialog off its screen; it must live to close itself.
        retain();
        action();
        runAnimation(false);
        release();
    });
}

void FrameLayer::setMessage(const std::string& message)
{
    text->setString(message);
    const float width = text->getContentSize().width;
    const float windowWidth = eng::Director::getInstance().getWinSize().width;
    if (width <= windowWidth)
        return;
    // A text 960 wide in a 640 window has the quotient 1.5 and the scale 2.0 - 1.575 = 0.425, so
    // it shows 408 wide. At 1280 the rule gives -0.1, and the fallback uses 640 / 1280 = 0.5.
    const float quotient = width / windowWidth;
    const auto scale = static_cast<float>(2.0 - quotient * 1.05);
    if (scale > 0.0f) {
        text->setScale(scale);
        return;
    }
    // The rule reaches 0 at about 1.9 window widths; wider texts are fitted to the window instead.
    text->setScale(windowWidth / width);
    eng::logInfo("FrameLayer::setMessage: text %.1f wide is fitted to the window at scale %f", width, windowWidth / width);
}

void FrameLayer::runAnimation(bool in)
{
    // The touch block is requested for the same time as the fade, so that the two end together.
    GameManager::getInstance()->createTouchBlockLayer(FADE_SECONDS);
    // When closing, both buttons are disabled at once, so a second tap cannot start a second
    // fade-out.
    yesButton->setTouchEnabled(in);
    noButton->setTouchEnabled(in);
    frame->runAction(eng::Sequence::create(eng::FadeTo::create(FADE_SECONDS, in ? 255 : 0),
                                           eng::CallFunc::create([this, in] {
                                               // Runs when the fade ends: after a fade-in nothing
                                               // is left to do, after a fade-out the parent gives
                                               // up its hold on the dialog.
                                               if (!in)
                                                   removeFromParent();
                                           })));
}

void FrameLayer::createButtons()
{
    setWidgetEvent(yesButton, [this] {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, YES_GAIN);
    });
    setWidgetEvent(noButton, [this] {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, NO_GAIN);
    });
    if (!isJapanese()) {
        yesButton->setTitleText(EN_YES);
        noButton->setTitleText(EN_NO);
    }
}

void FrameLayer::setup()
{
    // With a single button, Yes is the one that stays. It is centred in the frame, its parent, so
    // a frame 400 wide puts it at x = 200, and it is titled EN_OK in every language.
    if (frameType != SINGLE_BUTTON)
        return;
    noButton->setVisible(false);
    yesButton->setPositionX(frame->getContentSize().width / 2.0f);
    yesButton->setTitleText(EN_OK);
}

void FrameLayer::show()
{
    Vantor::Scene* layer = SceneManager::getInstance()->getCurrentLayer();
    if (layer == nullptr) {
        eng::log("FrameLayer::show: no screen layer to show the dialog on");
        return;
    }
    layer->addChild(this, DIALOG_Z_ORDER);
}

// Hides the BaseLayer helper of the same name. This one does not consult GameManager::isTouch,
// needs a button that is not null, which initWithText has checked, and turns the button off after
// its tap.
void FrameLayer::setWidgetEvent(eng::ui::Button* button, std::function<void()> action)
{
    button->addTouchEventListener(
        [button, action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            if (type != eng::ui::Widget::TouchEventType::ENDED)
                return;
            action();
            button->setTouchEnabled(false);
        });
}
