#pragma once

namespace eng {

enum class LanguageType { ENGLISH, JAPANESE, KOREAN, CHINESE, FRENCH, GERMAN, SPANISH, OTHER };

// The application the platform starts: the game derives its delegate from this and the host calls
// the lifecycle hooks as the phone would. The current language is the device's, set by the host or a
// test and read again on every query.
class Application {
public:
    // The delegate made last; null before one exists.
    static Application* getInstance();

    static void setCurrentLanguage(LanguageType language);
    static LanguageType getCurrentLanguage();

    virtual ~Application();

    // What the platform does once the native side has started: asks for the context attributes,
    // then reports the launch. Returns what the launch returned.
    bool run();

    virtual void initGLContextAttrs();
    // Returns whether the application could start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

protected:
    Application();
};

} // namespace eng
