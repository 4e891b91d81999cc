#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "host/FileDescriptorBuffer.h"
#include "host/FileDescriptorOutput.h"
#include "host/GameReport.h"
#include "host/HostEnvironment.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/RecordReport.h"
#include "host/ScreenReport.h"
#include "host/StopSignal.h"
#include "jni/StartHook.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

// The message, then the lines of the log from firstLogLine on that say why.
void explainFailure(const std::string& message, size_t firstLogLine)
{
    std::cerr << "kelvanor: " << message << '\n';
    for (const std::string& line : host::RecordReport::failuresFrom(firstLogLine))
        std::cerr << "  " << line << '\n';
}

// The folders and the language, before the game starts.
bool preparePlatform(const host::HostOptions& options)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(options.resourceFolder);
    const size_t logStart = eng::Log::lines().size();
    files.setWritablePath(options.saveFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(options.saveFolder, error)) {
        explainFailure("cannot make the save folder " + options.saveFolder, logStart);
        return false;
    }
    eng::Application::setCurrentLanguage(host::HostEnvironment::languageType(options.language));
    return true;
}

// As the phone does: the start hook, then the launch of the application it made.
bool startGame(const host::HostOptions& options)
{
    startApplication();
    eng::Application* application = eng::Application::getInstance();
    if (application == nullptr) {
        std::cerr << "kelvanor: the start hook made no application\n";
        return false;
    }
    if (!application->run()) {
        explainFailure("the game cannot start on the resources folder " + options.resourceFolder + ":", 0);
        return false;
    }
    return true;
}

// The script's file descriptor, or standard input's without a script; -1, after a message, when the
// script cannot be opened.
int openInput(const host::HostOptions& options)
{
    if (options.scriptFile.empty())
        return STDIN_FILENO;
    const int descriptor = ::open(options.scriptFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        std::cerr << "kelvanor: cannot read the script " << options.scriptFile << ": " << std::strerror(errno) << '\n';
    return descriptor;
}

// Read and write through buffers of the descriptors' own, so that a read that fails ends the run with
// its cause rather than passing for the end of the input, and a write that fails with its cause rather
// than unseen.
int play(const host::HostOptions& options, int input)
{
    host::FileDescriptorOutput report(STDOUT_FILENO);
    std::ostream out(&report);
    host::HostSession session(out, std::cerr, options.wholeLog);
    host::FileDescriptorBuffer buffer(input);
    std::istream in(&buffer);
    if (!options.scriptFile.empty())
        return session.runScript(in, options.scriptFile);
    if (::isatty(input) == 0)
        return session.runScript(in, "standard input");
    return session.runInteractive(in);
}

} // namespace

int main(int argc, char** argv)
{
    host::HostOptions options;
    if (const std::optional<int> status =
            host::HostOptions::parse(argc, argv, host::HostEnvironment(), options, std::cout, std::cerr))
        return *status;
    const int input = openInput(options);
    if (input < 0)
        return host::HostOptions::EXIT_USAGE;
    if (!preparePlatform(options))
        return host::HostOptions::EXIT_USAGE;
    if (!startGame(options))
        return host::HostOptions::EXIT_FAILED;
    host::ScreenReport::setGameSection(host::GameReport::write);
    host::StopSignal::install();
    const int status = play(options, input);
    if (input != STDIN_FILENO)
        ::close(input);
    // The scenes end before the process does, so that nothing of the game outlives the engine.
    eng::Director::getInstance().reset();
    if (const int signalNumber = host::StopSignal::received(); signalNumber != 0)
        return host::StopSignal::endAs(signalNumber);
    return status;
}
