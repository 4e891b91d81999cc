#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemClock.h"
#include "engine/ui/Text.h"
#include "tests/support/Unprivileged.h"

namespace eng::test {

void EngineTest::SetUp()
{
    Director::getInstance().reset();
    Log::clear();
    Application::setCurrentLanguage(LanguageType::ENGLISH);
    SystemClock::setFixedTime(std::nullopt);
    Random::seed(1);
    Audio::getInstance().reset();
    JavaBridge::reset();
    Device::reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder a user, so that users who share the machine do not share a folder only one can write.
    const std::filesystem::path suiteFolder =
        std::filesystem::temp_directory_path() / ("kelvanor-tests-" + std::to_string(::getuid()));
    // One folder a test: the "/" of a parameterised test's name would make folders that outlive it.
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '-');
    const std::filesystem::path folder = suiteFolder / name;
    std::filesystem::remove_all(folder);
    // Files and folders made as under the usual umask, whatever the one the suite runs under, so that
    // what a test makes has the modes a player's files have.
    ::umask(022);
    writablePath_ = folder.string() + "/";
    FileUtils& files = FileUtils::getInstance();
    files.setFolderStepObserver(nullptr);
    files.setWritablePath(writablePath_);
    const char* resources = std::getenv("KELVANOR_TEST_RESOURCES");
    files.setResourceRoot(resources != nullptr ? resources : KELVANOR_RESOURCE_ROOT);
    files.setSearchPaths({});
    files.forgetFailedWrites();
    KeyValueStore::destroyInstance();
    ui::Text::clearFixedSizes();
}

void EngineTest::TearDown()
{
    Director::getInstance().reset();
    KeyValueStore::destroyInstance();
    FileUtils::getInstance().setFolderStepObserver(nullptr);
    std::error_code error;
    std::filesystem::remove_all(writablePath_, error);
    for (const std::string& folder : unprivilegedFolders_)
        std::filesystem::remove_all(folder, error);
    unprivilegedFolders_.clear();
}

std::string EngineTest::unprivilegedFolder()
{
    const std::string folder = makeUnprivilegedFolder();
    if (folder.empty())
        ADD_FAILURE() << "no folder for the unprivileged user can be made";
    else
        unprivilegedFolders_.push_back(folder);
    return folder;
}

void EngineTest::advance(double seconds)
{
    Director::getInstance().advance(seconds);
}

void EngineTest::frames(int count)
{
    for (int i = 0; i < count; ++i)
        Director::getInstance().step();
}

} // namespace eng::test
