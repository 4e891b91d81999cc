#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "host/GameReport.h"
#include "host/ScreenReport.h"
#include "jni/StartHook.h"

#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

// The commands of tests/play/whole_game.txt, blank lines and comments left out.
std::vector<host::Command> scriptCommands()
{
    std::vector<host::Command> commands;
    std::ifstream script(KELVANOR_SOURCE_DIR "/tests/play/whole_game.txt");
    std::string line;
    while (std::getline(script, line)) {
        host::Command command = host::Command::parse(line);
        if (command.kind != host::Command::Kind::NOTHING)
            commands.push_back(std::move(command));
    }
    return commands;
}

// The whole-game script, played once through the host's library from a first launch on a new save
// folder, with the screen report written after every command as the host writes it but not printed.
// The game runs once per process, so the benchmark runs one iteration; its counters give the game time
// the script simulates and how many times faster than that the host plays it.
void wholeGameScript(benchmark::State& state)
{
    const std::filesystem::path save = std::filesystem::temp_directory_path() / "kelvanor_whole_game_bench";
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    eng::FileUtils::getInstance().setResourceRoot(KELVANOR_SOURCE_DIR "/Resources");
    eng::FileUtils::getInstance().setWritablePath(save.string());
    eng::Application::setCurrentLanguage(eng::LanguageType::ENGLISH);
    const std::vector<host::Command> commands = scriptCommands();
    if (commands.empty()) {
        state.SkipWithError("tests/play/whole_game.txt has no commands");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        startApplication();
        if (!eng::Application::getInstance()->run()) {
            state.SkipWithError("the game did not start");
            return;
        }
        host::ScreenReport::setGameSection(host::GameReport::write);
        host::CommandRunner runner;
        benchmark::DoNotOptimize(runner.report());
        for (const host::Command& command : commands) {
            const host::CommandRunner::Result result = runner.run(command);
            if (!result.ok) {
                state.SkipWithError(("the script stopped at " + command.text + ": " + result.error).c_str());
                return;
            }
            benchmark::DoNotOptimize(result.output);
        }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double gameSeconds = eng::Director::getInstance().getTotalTime();
    state.counters["game_seconds"] = gameSeconds;
    state.counters["commands"] = static_cast<double>(commands.size());
    // how many seconds of play one second of the host's work simulates
    state.counters["game_seconds_per_second"] = gameSeconds / wall.count();
}
BENCHMARK(wholeGameScript)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
