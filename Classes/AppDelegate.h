#pragma once

#include "engine/platform/Application.h"

// The application the platform runs: sets up the view, the frame rate, sound, the resource folders and
// the image preload at launch, then shows the title; saves and schedules the hint notification when
// the app goes to the background. The start hook creates the one instance, which is never deleted.
class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    // False only when the title screen cannot be built.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static void scheduleHintNotification();
};
