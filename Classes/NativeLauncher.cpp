/*
 * Sends the game's requests to static methods of the Java activity, all through callActivity, and
 * answers a few platform questions without Java.
 */
#include "NativeLauncher.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace {

// What the activity's push always receives after the text.
constexpr int PUSH_FIXED_VALUE = 8;

} // namespace

void NativeLauncher::jumpUrl(const std::string& url)
{
    callActivity("jumpUrl", "(Ljava/lang/String;)V", {url});
}

void NativeLauncher::push(int, const std::string& text, int)
{
    // The signature must match the Java method and the argument list in type and order: a String,
    // two ints (II) and a void return (V). A mismatch makes the look-up fail.
    callActivity("push", "(Ljava/lang/String;II)V", {text, PUSH_FIXED_VALUE, NOTIFICATION_ID});
}

void NativeLauncher::cancel()
{
    // The same identifier as in push, so the cancel reaches the notification scheduled there.
    callActivity("deletePush", "(I)V", {NOTIFICATION_ID});
}

void NativeLauncher::createView(float seconds)
{
    callActivity("createView", "(F)V", {seconds});
}

bool NativeLauncher::isTablet()
{
    return false;
}

void NativeLauncher::setupNotification()
{
}

void NativeLauncher::executeCpp(const std::string& text)
{
    eng::logInfo("%s", text.c_str());
}

void NativeLauncher::showAlert(const std::string& title)
{
    eng::Device::showMessageBox("", title);
}

bool NativeLauncher::isJapan()
{
    return eng::Application::getCurrentLanguage() == eng::LanguageType::JAPANESE;
}

void NativeLauncher::callActivity(const char* method, const char* signature,
                                  const std::vector<eng::JavaArgument>& arguments)
{
    eng::JavaMethodInfo info;
    // The look-up fills info, which the call below needs, so a failure has to return here.
    if (!eng::JavaBridge::getStaticMethodInfo(info, ACTIVITY_CLASS, method, signature))
        return;
    eng::JavaBridge::callStaticVoidMethod(info, arguments);
}
