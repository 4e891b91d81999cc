#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace eng::test {

// Base fixture of the engine and game suites: a fresh director, an empty log, silent audio and empty
// platform records, an empty writable folder of its own and the packaged resources as the resource
// root (or the copy of them that KELVANOR_TEST_RESOURCES names).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // seconds; one frame of the simulated clock
    static constexpr double FRAME = 1.0 / 60.0;

    // Advances the simulated clock by whole frames of 1/60 s.
    static void advance(double seconds);
    static void frames(int count);

    const std::string& writablePath() const { return writablePath_; }
    // A new folder of test::makeUnprivilegedFolder, removed at the end of the test; the empty text, and
    // the test failed, when none can be made.
    std::string unprivilegedFolder();

private:
    std::string writablePath_;
    std::vector<std::string> unprivilegedFolders_;
};

} // namespace eng::test
