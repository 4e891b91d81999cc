#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

#include "host/GameReport.h"
#include "host/HostEnvironment.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/ScreenReport.h"
#include "jni/StartHook.h"

#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

// The folders and the language, before the game starts.
bool preparePlatform(const host::HostOptions& options)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(options.resourceFolder);
    files.setWritablePath(options.saveFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(options.saveFolder, error)) {
        std::cerr << "kelvanor: cannot make the save folder " << options.saveFolder << '\n';
        return false;
    }
    eng::Application::setCurrentLanguage(host::HostEnvironment::languageType(options.language));
    return true;
}

// As the phone does: the start hook, then the launch of the application it made.
bool startGame()
{
    startApplication();
    eng::Application* application = eng::Application::getInstance();
    if (application == nullptr) {
        std::cerr << "kelvanor: the start hook made no application\n";
        return false;
    }
    if (!application->run()) {
        std::cerr << "kelvanor: the application did not finish launching\n";
        return false;
    }
    return true;
}

int play(const host::HostOptions& options)
{
    host::HostSession session(std::cout, std::cerr);
    if (!options.scriptFile.empty()) {
        std::ifstream script(options.scriptFile);
        if (!script) {
            std::cerr << "kelvanor: cannot read " << options.scriptFile << '\n';
            return 1;
        }
        return session.runScript(script, options.scriptFile);
    }
    if (::isatty(STDIN_FILENO) == 0)
        return session.runScript(std::cin, "standard input");
    session.runInteractive(std::cin);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    host::HostOptions options;
    if (const std::optional<int> status =
            host::HostOptions::parse(argc, argv, host::HostEnvironment(), options, std::cout, std::cerr))
        return *status;
    if (!preparePlatform(options) || !startGame())
        return 1;
    host::ScreenReport::setGameSection(host::GameReport::write);
    const int status = play(options);
    // The scenes end before the process does, so that nothing of the game outlives the engine.
    eng::Director::getInstance().reset();
    return status;
}
