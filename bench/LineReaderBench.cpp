#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "host/FileDescriptorBuffer.h"
#include "host/LineReader.h"

namespace {

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A script of range(0) lines of a usual length, read from its file as the host reads a script.
void readScriptLines(benchmark::State& state)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kelvanor_line_reader_bench.txt";
    {
        std::ofstream script(path, std::ios::binary);
        for (long i = 0; i < state.range(0); ++i)
            script << "tap GameScene/layer/StationInput/front/blue   # the blue train\n";
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const int descriptor = ::open(path.c_str(), O_RDONLY);
        host::FileDescriptorBuffer buffer(descriptor);
        host::LineReader reader(buffer);
        for (host::LineReader::Line line = reader.next(); line.status == host::LineReader::Status::LINE;
             line = reader.next())
            bytes += line.text.size() + 1;
        ::close(descriptor);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(readScriptLines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The endless line of /dev/zero, refused at the limit; the counter gives how much the process's peak
// memory grew, which the limit bounds.
void refuseAnEndlessLine(benchmark::State& state)
{
    const long peakBefore = peakResidentKilobytes();
    for (auto _ : state) {
        const int descriptor = ::open("/dev/zero", O_RDONLY);
        host::FileDescriptorBuffer buffer(descriptor);
        host::LineReader reader(buffer);
        if (reader.next().status != host::LineReader::Status::TOO_LONG)
            state.SkipWithError("the endless line was not refused");
        ::close(descriptor);
    }
    state.counters["peak_growth_KB"] = static_cast<double>(peakResidentKilobytes() - peakBefore);
}
BENCHMARK(refuseAnEndlessLine)->Unit(benchmark::kMicrosecond);

} // namespace
