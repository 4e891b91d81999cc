/*
 * Builds the title screen from its layout and runs its timed entrance. init calls createButtons,
 * which finds the nodes, shows the pictures kept for a cleared game and hands over to fadeImages.
 * From there the action sequences drive the screen: the cover fades out, playIntro brings the
 * pictures in, showLineAt may add a dialog, and at the end the cover is enabled for touch. A tap
 * on it then leaves for the game through sceneTransition.
 */
#include "Scenes/TitleScene.h"

#include "Common/LayoutLookup.h"
#include "Common/LineAt.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Condition.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"

namespace {

// The image that leads straight to the clear screen; the packaged layout ships it hidden.
constexpr char CLEAR_BUTTON[] = "Button";
// The cover waits out the fade that brings the title in from another screen.
constexpr float ENTRY_FADE_SECONDS = 2.0f;
constexpr float COVER_FADE_SECONDS = 2.0f;
constexpr float PICTURE_DELAY_SECONDS = 1.0f;
constexpr float PICTURE_FADE_SECONDS = 2.0f;
constexpr float STEP_SECONDS = 0.2f;
constexpr float EASE_RATE = 2.0f;
constexpr float IRIS_SECONDS = 2.0f;
constexpr float DIVING_GAIN = 1.0f;

// A condition that cannot be found counts as not cleared, so the pictures for a cleared game stay
// hidden.
bool isGameCleared()
{
    const Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    return cleared != nullptr && cleared->isComplate();
}

} // namespace

TitleScene* TitleScene::create()
{
    return eng::createObject<TitleScene>();
}

bool TitleScene::init()
{
    if (!Vantor::Scene::init())
        return false;
    return createButtons();
}

void TitleScene::setWidgetEvent(eng::ui::ImageView* view, std::function<void()> action)
{
    // The listener keeps action after this call returns, so whatever it captures must live as long
    // as the view. The scene pointer captured in fadeImages does, as the cover belongs to the
    // scene's own tree.
    view->addTouchEventListener([action = std::move(action)](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED)
            action();
    });
}

// type must hold a value of SceneManager::SceneType, since the cast does not check it.
void TitleScene::sceneTransition(int type)
{
    SceneManager::getInstance()->sceneWithClipping(static_cast<SceneManager::SceneType>(type), IRIS_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIVING, DIVING_GAIN);
}

bool TitleScene::createButtons()
{
    const std::string layout = Constants::TitleScene::NAME;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    if (root == nullptr)
        return false;
    addChild(root);
    using Vantor::LayoutLookup::child;
    titleName = child<eng::ui::ImageView>(root, Constants::TitleScene::TITLE_NAME, layout);
    titleChange = child<eng::ui::ImageView>(root, Constants::TitleScene::TITLE_CHANGE, layout);
    fade = child<eng::ui::ImageView>(root, Constants::TitleScene::FADE, layout);
    challenge = child<eng::ui::ImageView>(root, Constants::TitleScene::CHALLENGE, layout);
    obj = child<eng::ui::ImageView>(root, ObjectConstants::ObjectName::OBJ, layout);
    auto* clearButton = child<eng::ui::ImageView>(root, CLEAR_BUTTON, layout);
    // All six nodes are required, even those hidden until the game is cleared, so the later
    // methods use the members without null checks.
    if (titleName == nullptr || titleChange == nullptr || fade == nullptr || challenge == nullptr || obj == nullptr ||
        clearButton == nullptr)
        return false;

    setWidgetEvent(clearButton, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR); });
    const bool cleared = isGameCleared();
    challenge->setVisible(cleared);
    obj->setVisible(cleared);
    fadeImages();
    return true;
}

void TitleScene::fadeImages()
{
    // Decided once, as the screen is built; a condition completed later shows only when the title
    // is built again.
    titleChange->setVisible(isGameCleared());
    setWidgetEvent(fade, [this] { sceneTransition(SceneManager::GAME); });
    // The manager records this screen only once it is built, so a layer here is the one left behind.
    const bool enteredFromScreen = SceneManager::getInstance()->getCurrentLayer() != nullptr;
    // The screen starts fully covered, whatever opacity the layout gives the cover.
    fade->setOpacity(255);
    // playIntro starts 2 s after the screen is built when no screen came before it, and after 2 +
    // 2 = 4 s otherwise. The cover only loses its opacity and is not hidden or removed, because it
    // takes the start tap later.
    fade->runAction(eng::Sequence::create(eng::DelayTime::create(enteredFromScreen ? ENTRY_FADE_SECONDS : 0.0f),
                                          eng::FadeOut::create(COVER_FADE_SECONDS),
                                          eng::CallFunc::create([this] { playIntro(); })));
}

void TitleScene::playIntro()
{
    // Runs in either case; without a cleared game the picture is set invisible and the fade goes
    // unseen.
    challenge->runAction(eng::Sequence::create(eng::DelayTime::create(PICTURE_DELAY_SECONDS),
                                               eng::FadeIn::create(PICTURE_FADE_SECONDS)));
    // Counted from the call, the title is fully in after 1 + 2 = 3 s, the dialog is due at 3.2 s
    // and the cover is enabled at 3.4 s. The sequence does not wait for the dialog to be closed.
    titleName->runAction(eng::Sequence::create(
        eng::DelayTime::create(PICTURE_DELAY_SECONDS),
        eng::EaseInOut::create(eng::FadeIn::create(PICTURE_FADE_SECONDS), EASE_RATE),
        eng::DelayTime::create(STEP_SECONDS), eng::CallFunc::create([this] { showLineAt(); }),
        eng::DelayTime::create(STEP_SECONDS), eng::CallFunc::create([this] { fade->setTouchEnabled(true); })));
}

void TitleScene::showLineAt()
{
    if (DataManager::getInstance()->isShowLineAt())
        return;
    // When the dialog cannot be made the title simply goes on without it, and the start tap is
    // still enabled.
    if (LineAt* dialog = LineAt::create())
        addChild(dialog);
}
