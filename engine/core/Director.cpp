/*
 * Passes scenes through three slots, nextScene_, runningScene_ and outgoingScene_, and drives the
 * subsystems one frame at a time. A request takes one reference to its scene; that reference moves
 * from slot to slot without another retain and is given back by endScene(), or by a plain release
 * if the scene is dropped while still pending. The swap waits for the end of step(), so callbacks
 * can request one without ending the current scene in mid-frame.
 */
#include "engine/core/Director.h"

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/GLView.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace eng {

Director& Director::getInstance()
{
    static Director director;
    return director;
}

// scenes

void Director::runWithScene(Scene* scene)
{
    ENG_ASSERT(scene != nullptr, "runWithScene: scene is null");
    ENG_ASSERT(runningScene_ == nullptr, "runWithScene: a scene is already running");
    if (scene == nullptr)
        return;
    // If execution goes on past the assertion, a second call becomes an ordinary replacement, so
    // the scene already running is still ended and released.
    if (runningScene_ != nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene)
{
    replaceSceneWithFade(scene, 0.0f, Color3B::BLACK);
}

void Director::replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color)
{
    ENG_ASSERT(scene != nullptr, "replaceScene: scene is null");
    if (scene == nullptr)
        return;
    // Retained before the older request is released, so asking again for the scene already pending
    // cannot destroy it in between. The dropped scene was not entered from here, so it is released
    // without endScene().
    scene->retain();
    if (nextScene_ != nullptr)
        nextScene_->release();
    nextScene_ = scene;
    nextFadeSeconds_ = seconds;
    nextFadeColor_ = color;
}

Scene* Director::getRunningScene() const
{
    return runningScene_;
}

Scene* Director::getShownScene() const
{
    const bool coverRising = outgoingScene_ != nullptr && transitionElapsed_ < transitionSeconds_ / 2.0;
    return coverRising ? outgoingScene_ : runningScene_;
}

uint8_t Director::getTransitionCoverOpacity() const
{
    if (outgoingScene_ == nullptr || transitionSeconds_ <= 0.0f)
        return 0;
    // Rises to the middle and falls again: 0.5 s into a 2 s fade, progress is 0.25, so 255 * (1 -
    // 0.5) = 127.5, cut to 127.
    const float progress = static_cast<float>(std::fmin(transitionElapsed_ / transitionSeconds_, 1.0));
    return static_cast<uint8_t>(255.0f * (1.0f - std::fabs(2.0f * progress - 1.0f)));
}

void Director::applyPendingScene()
{
    if (nextScene_ == nullptr)
        return;
    // There is room for one outgoing scene. If C is requested while A fades to B, A is ended here
    // and B then becomes the outgoing scene for C.
    if (outgoingScene_ != nullptr)
        finishTransition();
    Scene* incoming = nextScene_;
    // Emptied before onEnter() runs, so a scene requested from inside that call stays pending for
    // the next frame.
    nextScene_ = nullptr;
    Scene* outgoing = runningScene_;
    runningScene_ = incoming;
    if (outgoing != nullptr && nextFadeSeconds_ > 0.0f) {
        outgoingScene_ = outgoing;
        transitionSeconds_ = nextFadeSeconds_;
        transitionElapsed_ = 0.0;
        transitionColor_ = nextFadeColor_;
        incoming->onEnter();
        return;
    }
    if (outgoing != nullptr)
        endScene(outgoing);
    incoming->onEnter();
}

void Director::advanceTransition(float dt)
{
    if (outgoingScene_ == nullptr)
        return;
    transitionElapsed_ += dt;
    if (transitionElapsed_ >= transitionSeconds_)
        finishTransition();
}

void Director::finishTransition()
{
    Scene* outgoing = outgoingScene_;
    // Cleared before the scene is ended, so its exit code sees no transition in progress.
    outgoingScene_ = nullptr;
    transitionElapsed_ = 0.0;
    transitionSeconds_ = 0.0f;
    endScene(outgoing);
}

void Director::endScene(Scene* scene)
{
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
    scene->release();
}

// window

void Director::setOpenGLView(GLView* view)
{
    if (view == view_)
        return;
    if (view != nullptr)
        view->retain();
    if (view_ != nullptr)
        view_->release();
    view_ = view;
}

Size Director::getWinSize() const
{
    if (view_ == nullptr)
        return Size{DESIGN_WIDTH, DESIGN_HEIGHT};
    return view_->getDesignResolutionSize();
}

// frame loop

void Director::step()
{
    step(animationInterval_);
}

void Director::step(float dt)
{
    // Returning here also leaves queued touches and a pending scene waiting.
    if (!animating_)
        return;
    // What the frame saves reaches the disk together as it ends.
    FileUtils::getInstance().openMoment();
    ++frameIndex_;
    totalTime_ += dt;
    eventDispatcher_.deliverQueuedTouches();
    actionManager_.update(dt, frameIndex_);
    scheduler_.update(dt);
    for (Scene* scene : {outgoingScene_, runningScene_}) {
        if (scene != nullptr && scene->getPhysicsWorld() != nullptr)
            scene->getPhysicsWorld()->step(dt);
    }
    textureCache_.update(frameIndex_);
    // Runs before a pending scene is applied, so a fade that starts in this frame keeps 0 elapsed
    // and first advances by the next frame's dt.
    advanceTransition(dt);
    applyPendingScene();
    AutoreleasePool::getInstance().drain();
    FileUtils::getInstance().closeMoment();
}

void Director::advance(double seconds)
{
    // At 1/60 s, 0.1 s gives 6 frames and 0.02 s (1.2 frames) gives 1.
    const long long frames = std::llround(seconds / animationInterval_);
    for (long long i = 0; i < frames; ++i)
        step();
}

void Director::reset()
{
    if (nextScene_ != nullptr) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (outgoingScene_ != nullptr)
        finishTransition();
    if (runningScene_ != nullptr) {
        Scene* scene = runningScene_;
        // Taken out of the slot first, so getRunningScene() returns null while the scene exits.
        runningScene_ = nullptr;
        endScene(scene);
    }
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    textureCache_.reset();
    eventDispatcher_.removeAllListeners();
    AutoreleasePool::getInstance().drain();
    setOpenGLView(nullptr);
    GLView::setGLContextAttrs(GLContextAttrs{});
    transitionColor_ = Color3B{};
    animationInterval_ = DEFAULT_ANIMATION_INTERVAL;
    animating_ = true;
    frameIndex_ = 0;
    totalTime_ = 0.0;
}

} // namespace eng
