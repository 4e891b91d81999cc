#pragma once

#include "engine/action/ActionManager.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/TextureCache.h"

namespace eng {

class GLView;
class Scene;

// Runs the scenes and the frame loop on a simulated clock: time moves only through step() and
// advance(). One frame does, in this order: queued input, actions, scheduled updates, physics,
// finished texture loads, a pending scene swap or the end of a fade, and the autorelease drain, all in
// one moment of the file utilities, so that what the frame saves reaches the disk together as it ends.
class Director {
public:
    static constexpr float DEFAULT_ANIMATION_INTERVAL = 1.0f / 60.0f;
    static constexpr float DESIGN_WIDTH = 640.0f;
    static constexpr float DESIGN_HEIGHT = 1136.0f;

    static Director& getInstance();

    // scenes
    // Enters the first scene at once.
    void runWithScene(Scene* scene);
    // Swaps at the end of the current frame (or of the next one, between frames).
    void replaceScene(Scene* scene);
    // The incoming scene enters when the fade starts; the outgoing one keeps running until the fade
    // ends and is then destroyed. Touches are held back while the fade runs (see EventDispatcher).
    void replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color);
    // The scene that is or will be shown: the incoming one during a fade.
    Scene* getRunningScene() const;
    Scene* getOutgoingScene() const { return outgoingScene_; }
    // The scene the player sees: during a fade the outgoing one until the cover is complete, halfway
    // through, then the incoming one; else the running scene.
    Scene* getShownScene() const;
    bool isInTransition() const { return outgoingScene_ != nullptr; }
    // Opacity of the fade's colour over the screen: 255 halfway through, 0 outside a fade.
    uint8_t getTransitionCoverOpacity() const;
    const Color3B& getTransitionColor() const { return transitionColor_; }

    // window
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // frame loop
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    // While stopped, frames do nothing and no time passes.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // One frame of dt seconds; the animation interval when dt is not given.
    void step();
    void step(float dt);
    // Frames of the animation interval covering seconds, rounded to the nearest whole frame.
    void advance(double seconds);
    // Frames begun so far; an action added during frame N first steps in frame N + 1.
    unsigned long getFrameIndex() const { return frameIndex_; }
    // Simulated seconds of the frames run so far.
    double getTotalTime() const { return totalTime_; }

    ActionManager& getActionManager() { return actionManager_; }
    Scheduler& getScheduler() { return scheduler_; }
    TextureCache& getTextureCache() { return textureCache_; }
    // Touch listeners, the touch in progress and the input queued for the next frame; reset() clears it.
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // Ends every scene, stops every action and update, drops the pending texture loads and the cached
    // textures, drains the pool and restores the defaults, the window's and the graphics context's
    // included; for tests and hosts that start over in one process.
    void reset();

private:
    Director() = default;

    void applyPendingScene();
    void advanceTransition(float dt);
    void finishTransition();
    void endScene(Scene* scene);

    ActionManager actionManager_;
    Scheduler scheduler_;
    TextureCache textureCache_;
    EventDispatcher eventDispatcher_;

    GLView* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    float nextFadeSeconds_ = 0.0f;
    Color3B nextFadeColor_;
    Scene* outgoingScene_ = nullptr;
    float transitionSeconds_ = 0.0f;
    double transitionElapsed_ = 0.0;  // double: 120 float frames of 1/60 must reach 2 s
    Color3B transitionColor_;

    float animationInterval_ = DEFAULT_ANIMATION_INTERVAL;
    bool animating_ = true;
    unsigned long frameIndex_ = 0;
    double totalTime_ = 0.0;
};

} // namespace eng
