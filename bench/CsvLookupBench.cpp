#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "Common/CsvData.h"
#include "engine/platform/FileUtils.h"

namespace {

// A saved table of the item table's shape with the given number of rows, read as the game reads it.
CsvData* tableOfRows(int rows)
{
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setWritablePath((std::filesystem::temp_directory_path() / "kelvanor-bench").string());
    std::ofstream file(files.getWritablePath() + "Bench.csv", std::ios::binary);
    file << "id,isGet,isUse,name,picture";
    for (int i = 0; i < rows; ++i)
        file << "\n" << 1001 + i << ",0,0,ITEM,item.jpg";
    file.close();
    return CsvData::create("Bench.csv");
}

// Finding the last row, as a record of the last item does on every read: the same time whatever the
// table holds.
void lookUpTheLastRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CsvData* table = tableOfRows(rows);
    const std::string last = std::to_string(1001 + rows - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(table->getByID(last));
    table->release();
    std::filesystem::remove_all(eng::FileUtils::getInstance().getWritablePath());
}
BENCHMARK(lookUpTheLastRow)->Arg(108)->Arg(20108)->Arg(2000108);

// One cell of the last row, as a record reads a flag: the row found by its id, the cell by its key, and
// no map of the row built.
void readACellOfTheLastRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CsvData* table = tableOfRows(rows);
    const std::string last = std::to_string(1001 + rows - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(table->getValue(last, "isUse"));
    table->release();
    std::filesystem::remove_all(eng::FileUtils::getInstance().getWritablePath());
}
BENCHMARK(readACellOfTheLastRow)->Arg(108)->Arg(20108);

} // namespace
