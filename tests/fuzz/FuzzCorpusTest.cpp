/*
 * Feeds stored inputs to the fuzz entry function of their target and checks the text each call
 * returns. The parameter pairs a folder name with an entry function; the name selects the files,
 * whose bytes then go to the function one by one.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "fuzz/FuzzTargets.h"

namespace {

struct FuzzTarget {
    std::string name;  // the folder of its inputs under fuzz/corpus and fuzz/reproducers
    std::string (*entry)(std::string_view);
};

// googletest finds this overload by the argument's type and prints the name instead of raw bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out)
{
    *out << target.name;
}

class FuzzCorpusTest : public ::testing::TestWithParam<FuzzTarget> {};

// The seed corpus and the reproducers of the target, in a stable order.
std::vector<std::filesystem::path> inputsOf(const std::string& name)
{
    std::vector<std::filesystem::path> inputs;
    for (const char* kind : {"corpus/", "reproducers/"}) {
        const std::filesystem::path folder = std::string(KELVANOR_FUZZ_FOLDER) + kind + name;
        // Iterating over a missing folder would throw, and a target may have no reproducers.
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST_P(FuzzCorpusTest, EveryInputKeepsTheTargetsRules)
{
    const FuzzTarget& target = GetParam();
    const std::vector<std::filesystem::path> inputs = inputsOf(target.name);
    // With no inputs the loop below would pass without testing anything.
    ASSERT_FALSE(inputs.empty()) << "no seed corpus for " << target.name;
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::optional<std::string> bytes = eng::FileUtils::getInstance().readFile(input.string());
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(target.entry(*bytes), "");
    }
}

// The last argument turns the folder name into the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest,
                         ::testing::Values(FuzzTarget{"csv_reader", &fuzz::csvReader},
                                           FuzzTarget{"layout_loader", &fuzz::layoutLoader},
                                           FuzzTarget{"key_value_store", &fuzz::keyValueStore},
                                           FuzzTarget{"command_parser", &fuzz::commandParser}),
                         [](const ::testing::TestParamInfo<FuzzTarget>& target) { return target.param.name; });

} // namespace
