#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "jni/StartHook.h"

#include "Common/Scene.h"
#include "NativeLauncher.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Scenes/TitleScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "tests/game/support/GameTest.h"

namespace {

// A line "# hint 3001" of the script: the hint the game selects at that point.
const std::regex HINT_LINE{R"(#\s*hint\s+([0-9]+)\s*)"};

// The whole game as tests/play/whole_game.txt plays it through the host's commands from a first
// launch, in one language: every command is carried out, and at each of the script's hint lines the
// hint the game selects is the step's own.
class WholeGameScriptTest : public game::test::GameTest, public ::testing::WithParamInterface<eng::LanguageType> {
protected:
    static bool storePageOpened()
    {
        for (const eng::JavaCall& call : eng::JavaBridge::getCalls()) {
            if (call.methodName == "jumpUrl" && !call.arguments.empty() &&
                call.arguments.front() == eng::JavaArgument{std::string(NativeLauncher::Url::STORE_PAGE)})
                return true;
        }
        return false;
    }
    void SetUp() override
    {
        GameTest::SetUp();
        eng::Application::setCurrentLanguage(GetParam());
        startApplication();
        ASSERT_TRUE(eng::Application::getInstance()->run());
    }
};

TEST_P(WholeGameScriptTest, EveryStepSelectsItsHintAndTheHuntEndsWithTheReviewPanel)
{
    std::ifstream script(KELVANOR_SOURCE_DIR "/tests/play/whole_game.txt");
    ASSERT_TRUE(script.is_open());
    host::CommandRunner runner;
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::smatch hint;
        if (std::regex_match(line, hint, HINT_LINE)) {
            const Hint* selected = ProgressManager::getInstance()->getHint();
            ASSERT_NE(selected, nullptr) << "line " << number;
            EXPECT_EQ(selected->getHintId(), std::stoi(hint[1])) << "line " << number;
            continue;
        }
        const host::CommandRunner::Result result = runner.run(host::Command::parse(line));
        ASSERT_TRUE(result.ok) << "line " << number << ": " << line << ": " << result.error;
        if (result.quit)
            break;
    }
    // The hunt's end: the clear screen's review panel, whose "Yes" opened the store page and led to
    // the title.
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    EXPECT_TRUE(storePageOpened());
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentLayer()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeGameScriptTest,
                         ::testing::Values(eng::LanguageType::JAPANESE, eng::LanguageType::ENGLISH,
                                           eng::LanguageType::KOREAN),
                         [](const ::testing::TestParamInfo<eng::LanguageType>& language) {
                             switch (language.param) {
                             case eng::LanguageType::JAPANESE:
                                 return std::string("Japanese");
                             case eng::LanguageType::KOREAN:
                                 return std::string("Korean");
                             default:
                                 return std::string("English");
                             }
                         });

} // namespace
