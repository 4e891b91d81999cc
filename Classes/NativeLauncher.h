#pragma once

#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

// The game's calls on the app's Java activity (open a page, schedule or cancel the one local
// notification, put up a view while a movie plays) and the native functions that the activity may
// call. Static functions only; no state. A call whose Java method cannot be found does nothing.
class NativeLauncher {
public:
    // The pages the game opens, in one place.
    struct Url {
        static constexpr char DEVELOPER_PAGE[] = "https://play.google.com/store/apps/developer?id=Vantor";
        static constexpr char STORE_PAGE[] = "https://play.google.com/store/apps/details?id=com.vantor.kelvanor";
        static constexpr char SOCIAL_PAGE[] = "https://twitter.com/vantor_games";
        static constexpr char OTHER_TITLE_PAGE[] =
            "https://play.google.com/store/apps/details?id=com.vantor.escape";
        // The maker's account on the messenger, which the one-time promotion dialog opens.
        static constexpr char MESSENGER_PAGE[] = "https://line.me/R/ti/p/%40vantor";
    };

    // The Java class whose static methods these calls reach.
    static constexpr char ACTIVITY_CLASS[] = "com/vantor/kelvanor/AppActivity";
    // The one pending notification's identifier.
    static constexpr int NOTIFICATION_ID = 1;

    // calls on the activity
    static void jumpUrl(const std::string& url);
    // Schedules the notification carrying text. The two integers are not passed on: the activity
    // always receives (text, 8, NOTIFICATION_ID).
    static void push(int, const std::string& text, int);
    // Withdraws the pending notification, if any.
    static void cancel();
    // seconds the view stays up
    static void createView(float seconds);
    // Always false: the game lays out one way on every device; no call on the activity.
    static bool isTablet();
    // Does nothing and calls nothing on the activity; the messenger dialog calls it as it closes.
    static void setupNotification();

    // native functions the activity calls
    // Writes text to the log.
    static void executeCpp(const std::string& text);
    // A system message box titled title, with an empty message.
    static void showAlert(const std::string& title);
    // Whether the engine's current language is Japanese.
    static bool isJapan();

private:
    // Looks the static method up and calls it; a failed look-up (logged by the bridge) does nothing.
    static void callActivity(const char* method, const char* signature,
                             const std::vector<eng::JavaArgument>& arguments);
};
