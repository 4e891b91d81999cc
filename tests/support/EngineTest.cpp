#include "tests/support/EngineTest.h"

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
    const std::filesystem::path folder = suiteFolder / (std::string(info->test_suite_name()) + "." + info->name() +
                                                        "." + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Files and folders made as under the usual umask, whatever the one the suite runs under, so that a
    // test's unprivileged child can read what the test gives it in the test's own folder.
    ::umask(022);
    writablePath_ = folder.string() + "/";
    FileUtils& files = FileUtils::getInstance();
    files.setWritablePath(writablePath_);
    files.setResourceRoot(KELVANOR_RESOURCE_ROOT);
    files.setSearchPaths({});
    files.forgetFailedWrites();
    KeyValueStore::destroyInstance();
    ui::Text::clearFixedSizes();
}

void EngineTest::TearDown()
{
    Director::getInstance().reset();
    KeyValueStore::destroyInstance();
    std::error_code error;
    std::filesystem::remove_all(writablePath_, error);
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
