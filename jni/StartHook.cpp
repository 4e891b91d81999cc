#include "jni/StartHook.h"

#include "AppDelegate.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"

void startApplication()
{
    eng::androidLog(eng::AndroidLogPriority::Debug, "main", "startApplication: creating the application delegate");
    if (eng::Application::getInstance() != nullptr) {
        eng::log("startApplication: an application is running already; it is kept");
        return;
    }
    // The engine keeps the delegate as the running application for the rest of the process.
    new AppDelegate();
}
