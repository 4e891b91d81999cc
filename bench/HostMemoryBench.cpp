#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "host/GameReport.h"
#include "host/ScreenReport.h"
#include "jni/StartHook.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

// The game started as the host starts it, on the packaged resources and a save folder seeded with a
// cleared game that holds items, then played into the game screen; once per process.
host::CommandRunner& clearedGame()
{
    static host::CommandRunner* runner = [] {
        const std::filesystem::path save = std::filesystem::temp_directory_path() / "kelvanor_host_bench";
        std::filesystem::remove_all(save);
        std::filesystem::create_directories(save);
        std::filesystem::copy(KELVANOR_SOURCE_DIR "/tests/play/seeds/cleared_with_items", save);
        eng::FileUtils::getInstance().setResourceRoot(KELVANOR_SOURCE_DIR "/Resources");
        eng::FileUtils::getInstance().setWritablePath(save.string());
        eng::Application::setCurrentLanguage(eng::LanguageType::ENGLISH);
        startApplication();
        (void)eng::Application::getInstance()->run();
        host::ScreenReport::setGameSection(host::GameReport::write);
        auto* made = new host::CommandRunner();
        (void)made->report();
        for (const char* line : {"wait 6", "tap close", "wait 1", "tap fade", "wait 8"})
            (void)made->run(host::Command::parse(line));
        return made;
    }();
    return *runner;
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// range(0) look commands on the cleared game screen, which runs no frame; the counters give how much
// the heap in use and the process's peak memory grew over them.
void lookCommandsOnAClearedGame(benchmark::State& state)
{
    host::CommandRunner& runner = clearedGame();
    const host::Command look = host::Command::parse("look");
    const host::CommandRunner::Result first = runner.run(look);  // also the first report's buffers
    if (first.output.find("screen: GameScene\n") == std::string::npos ||
        first.output.find("bonus counter:") == std::string::npos) {
        state.SkipWithError("the cleared game screen did not come up");
        return;
    }
    const size_t heapBefore = mallinfo2().uordblks;
    const long peakBefore = peakResidentKilobytes();
    for (auto _ : state) {
        for (long i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(runner.run(look));
    }
    const double heapAfter = static_cast<double>(mallinfo2().uordblks);
    state.counters["heap_growth_KB"] = (heapAfter - static_cast<double>(heapBefore)) / 1024.0;
    state.counters["peak_growth_KB"] = static_cast<double>(peakResidentKilobytes() - peakBefore);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(lookCommandsOnAClearedGame)->Arg(100)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
