#include <cerrno>
#include <csignal>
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
#include "host/SaveFolderLock.h"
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

// The save folder's lock, taken before the game reads anything there; false, after a message, when
// another process plays the folder.
bool lockSaveFolder(host::SaveFolderLock& lock)
{
    const host::SaveFolderLock::Result result = lock.take(eng::FileUtils::getInstance().getWritablePath());
    if (result != host::SaveFolderLock::Result::TAKEN)
        std::cerr << "kelvanor: " << lock.problem() << '\n';
    return result != host::SaveFolderLock::Result::IN_USE;
}

// The folders, the save folder's lock and the language, before the game starts.
bool preparePlatform(const host::HostOptions& options, host::SaveFolderLock& lock)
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
    if (!lockSaveFolder(lock))
        return false;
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

// Reads through a buffer of the descriptor's own, so that a read that fails ends the run with its cause
// rather than passing for the end of the input.
int play(const host::HostOptions& options, int input, std::ostream& out)
{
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
    // A closed pipe under standard output fails the write that meets it, which ends the host with its
    // cause, as any other output that cannot be written does, and lets it name the files left unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    // Standard output through a buffer of its own, so that a write that fails ends the host with its
    // cause rather than unseen, the help's as the reports'.
    host::FileDescriptorOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    host::HostOptions options;
    if (const std::optional<int> status =
            host::HostOptions::parse(argc, argv, host::HostEnvironment(), options, out, std::cerr))
        return *status;
    const int input = openInput(options);
    if (input < 0)
        return host::HostOptions::EXIT_USAGE;
    host::SaveFolderLock lock;
    if (!preparePlatform(options, lock))
        return host::HostOptions::EXIT_USAGE;
    if (!startGame(options))
        return host::HostOptions::EXIT_FAILED;
    host::ScreenReport::setGameSection(host::GameReport::write);
    host::StopSignal::install();
    const int status = play(options, input, out);
    if (input != STDIN_FILENO)
        ::close(input);
    // The scenes end before the process does, so that nothing of the game outlives the engine.
    eng::Director::getInstance().reset();
    if (const int signalNumber = host::StopSignal::received(); signalNumber != 0)
        return host::StopSignal::endAs(signalNumber);
    return status;
}
