#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "host/GameReport.h"
#include "host/GameRestart.h"
#include "host/ScreenReport.h"
#include "jni/StartHook.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

// The commands of tests/play/whole_game.txt, blank lines and comments left out; with untilFirstHint, only
// those before its first "# hint" line: the title, the iris and the tutorial, which end on the game screen.
std::vector<host::Command> scriptCommands(bool untilFirstHint = false)
{
    std::vector<host::Command> commands;
    std::ifstream script(KELVANOR_SOURCE_DIR "/tests/play/whole_game.txt");
    std::string line;
    while (std::getline(script, line)) {
        if (untilFirstHint && line.starts_with("# hint"))
            break;
        host::Command command = host::Command::parse(line);
        if (command.kind != host::Command::Kind::NOTHING)
            commands.push_back(std::move(command));
    }
    return commands;
}

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A first launch on a new, empty save folder: the game of the last iteration ended, its save folder
// removed, nothing of it left in memory.
void newInstall(const std::filesystem::path& save)
{
    eng::Director::getInstance().reset();
    host::GameRestart::restart();
    eng::Log::clear();
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    eng::FileUtils::getInstance().setWritablePath(save.string());
}

// Starts the game as the host does, with the game's own section in the report; false when it cannot.
bool startGame(benchmark::State& state)
{
    startApplication();
    if (!eng::Application::getInstance()->run()) {
        state.SkipWithError("the game did not start");
        return false;
    }
    host::ScreenReport::setGameSection(host::GameReport::write);
    return true;
}

// Runs the commands through the runner, each with its report; false at the first that fails.
bool play(host::CommandRunner& runner, const std::vector<host::Command>& commands, benchmark::State& state)
{
    benchmark::DoNotOptimize(runner.report());
    for (const host::Command& command : commands) {
        const host::CommandRunner::Result result = runner.run(command);
        if (!result.ok) {
            state.SkipWithError(("the script stopped at " + command.text + ": " + result.error).c_str());
            return false;
        }
        benchmark::DoNotOptimize(result.output);
    }
    return true;
}

// The CPU seconds that ten waits of gameSeconds each take on the game screen left idle after the
// tutorial, on a new game: what the frames alone cost, with next to no report. Negative on a failure.
double idleCpuSeconds(const std::filesystem::path& save, double gameSeconds, benchmark::State& state)
{
    newInstall(save);
    host::CommandRunner runner;
    if (!startGame(state) || !play(runner, scriptCommands(true), state))
        return -1.0;
    const std::vector<host::Command> waits(10, host::Command::parse("wait " + std::to_string(gameSeconds)));
    const double start = threadCpuSeconds();
    if (!play(runner, waits, state))
        return -1.0;
    return threadCpuSeconds() - start;
}

// The whole-game script played through the host's library, each iteration a new game from a first
// launch on a new save folder, with the screen report written after every command as the host writes it
// but not printed; the setup between games is not timed. The counters give, per game, the game time the
// script simulates, how many times faster than that the host plays it, how its CPU time compares with
// that of ten times its game time on the idle game screen (cpu_ratio_to_idle), and what the saves asked
// of the disk: the files written (244 a game, each file once a frame) and the fsyncs of files and
// folders.
void wholeGameScript(benchmark::State& state)
{
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "kelvanor_whole_game_bench";
    eng::FileUtils::getInstance().setResourceRoot(KELVANOR_SOURCE_DIR "/Resources");
    eng::Application::setCurrentLanguage(eng::LanguageType::ENGLISH);
    const std::vector<host::Command> commands = scriptCommands();
    if (commands.empty()) {
        state.SkipWithError("tests/play/whole_game.txt has no commands");
        return;
    }
    const eng::FileUtils::WriteCounts& writes = eng::FileUtils::getInstance().getWriteCounts();
    std::chrono::duration<double> played{0};
    double gameSeconds = 0;
    double gameCpu = 0;
    double idleCpu = 0;
    long filesWritten = 0;
    long syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        newInstall(save);
        const long filesBefore = writes.filesWritten;
        const long syncsBefore = writes.syncs;
        const double clockBefore = eng::Director::getInstance().getTotalTime();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        host::CommandRunner runner;
        if (!startGame(state) || !play(runner, commands, state))
            return;
        gameCpu += threadCpuSeconds() - cpuStart;
        played += std::chrono::steady_clock::now() - start;
        const double thisGame = eng::Director::getInstance().getTotalTime() - clockBefore;
        gameSeconds += thisGame;
        filesWritten += writes.filesWritten - filesBefore;
        syncs += writes.syncs - syncsBefore;
        state.PauseTiming();
        const double idle = idleCpuSeconds(save, thisGame, state);
        if (idle < 0.0)
            return;
        idleCpu += idle;
        state.ResumeTiming();
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["game_seconds"] = gameSeconds / games;
    state.counters["commands"] = static_cast<double>(commands.size());
    // how many seconds of play one second of the host's work simulates
    state.counters["game_seconds_per_second"] = gameSeconds / played.count();
    state.counters["cpu_ratio_to_idle"] = gameCpu / idleCpu;
    state.counters["files_written"] = static_cast<double>(filesWritten) / games;
    state.counters["fsyncs"] = static_cast<double>(syncs) / games;
}
BENCHMARK(wholeGameScript)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
