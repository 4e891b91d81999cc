/*
 * Keeps the current application and the language in process-wide variables; the language belongs
 * to no instance and outlasts them.
 */
#include "engine/platform/Application.h"

namespace eng {
namespace {

Application* currentApplication = nullptr;
LanguageType currentLanguage = LanguageType::ENGLISH;

} // namespace

Application* Application::getInstance()
{
    return currentApplication;
}

void Application::setCurrentLanguage(LanguageType language)
{
    currentLanguage = language;
}

LanguageType Application::getCurrentLanguage()
{
    return currentLanguage;
}

Application::Application()
{
    currentApplication = this;
}

Application::~Application()
{
    // If A is made and then B, destroying A leaves B current; destroying B leaves null, even while
    // A lives.
    if (currentApplication == this)
        currentApplication = nullptr;
}

bool Application::run()
{
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::initGLContextAttrs()
{
}

} // namespace eng
