/*
 * Runs the application's start and its moves to and from the background. Launch first completes
 * interrupted file commits, then prepares the view, frame rate and sound, registers the resource
 * folders, preloads the images and shows the title. Going to the background stops the animation,
 * saves the tables and a running game, and schedules a hint notification while the game is not
 * cleared. Coming back restarts the animation and cancels the notification.
 */
#include "AppDelegate.h"

#include "Constants/Constants.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "NativeLauncher.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace {

constexpr char VIEW_TITLE[] = "Kelvanor";
constexpr float DESIGN_WIDTH = 640.0f;
constexpr float DESIGN_HEIGHT = 1136.0f;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// What the background step hands to NativeLauncher::push; the activity receives fixed values instead.
constexpr int PUSH_DELAY = 10;
constexpr int PUSH_KIND = 0;

} // namespace

void AppDelegate::initGLContextAttrs()
{
    eng::GLView::setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // Before any table or the key-value store is read or written: a commit that a kill interrupted is
    // completed, and what a killed save left behind goes.
    eng::FileUtils::getInstance().finishInterruptedCommit();
    eng::FileUtils::getInstance().removeStaleTemporaryFiles();
    eng::Director& director = eng::Director::getInstance();
    eng::GLView* view = director.getOpenGLView();
    // A view the director already holds is kept; only without one is a 640 by 1136 view created.
    // The design size is set in both cases, so layout coordinates do not depend on where the view
    // came from.
    if (view == nullptr) {
        view = eng::GLView::createWithRect(VIEW_TITLE, eng::Rect{0.0f, 0.0f, DESIGN_WIDTH, DESIGN_HEIGHT}, 1.0f);
        director.setOpenGLView(view);
    }
    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, eng::ResolutionPolicy::SHOW_ALL);
    SoundManager::getInstance();
    eng::Device::setKeepScreenOn(true);
    director.setAnimationInterval(FRAME_SECONDS);
    // The folders are registered before the image preload and the title below, so that files those
    // steps ask for can be found in them.
    for (const char* folder : Constants::SearchPath::LIST) {
        eng::logInfo("%s", folder);
        eng::FileUtils::getInstance().addSearchPath(folder);
    }
    TextureManager::getInstance();

    eng::Scene* title = SceneManager::getInstance()->scene(SceneManager::TITLE);
    if (title == nullptr) {
        eng::log("AppDelegate::applicationDidFinishLaunching: the title screen cannot be built");
        return false;
    }
    director.runWithScene(title);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    eng::Director::getInstance().stopAnimation();
    // Cancelling comes before a new notification may be pushed, so an earlier one does not remain
    // beside it.
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();
    // A missing condition counts as not cleared, so the hint is still scheduled; only a complete
    // one suppresses it.
    const Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    if (cleared == nullptr || !cleared->isComplate())
        scheduleHintNotification();
    // The pointer is null unless the current layer is a GameScene, so other screens skip this
    // save.
    if (auto* game = SceneManager::getInstance()->getCurrentLayerAs<GameScene>())
        game->save();
}

void AppDelegate::applicationWillEnterForeground()
{
    eng::Director::getInstance().startAnimation();
    eng::logInfo("App delegate");
    NativeLauncher::cancel();
}

void AppDelegate::scheduleHintNotification()
{
    const Hint* hint = ProgressManager::getInstance()->getHint();
    if (hint == nullptr) {
        eng::log("AppDelegate: no current hint, so no notification is scheduled");
        return;
    }
    NativeLauncher::push(PUSH_DELAY, hint->getHintText(), PUSH_KIND);
}
