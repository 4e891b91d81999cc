#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Command.h"
#include "host/CommandRunner.h"
#include "host/ScreenScan.h"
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
#include "tests/game/support/TextScripts.h"

namespace {

// A line "# hint 3001" of the script: the hint the game selects at that point.
const std::regex HINT_LINE{R"(#\s*hint\s+([0-9]+)\s*)"};

// The whole game as tests/play/whole_game.txt plays it through the host's commands from a first
// launch, in one language: every command is carried out, and at each of the script's hint lines the
// hint the game selects is the step's own, and no screen shows a text in a language the player did not
// choose.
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
    // The texts that the player reads now (not fully transparent) in another language: Japanese for a
    // player of any other language, English for a player of Japanese or Korean.
    static std::vector<std::string> foreignTexts()
    {
        const eng::LanguageType language = GetParam();
        const host::ScreenScan scan = host::ScreenScan::ofShownScene();
        std::vector<std::string> found;
        for (const host::ScreenScan::Text& text : scan.getTexts()) {
            if (text.opacity == 0)
                continue;
            const bool japanese = language != eng::LanguageType::JAPANESE && game::test::hasJapanese(text.text);
            const bool english = (language == eng::LanguageType::JAPANESE || language == eng::LanguageType::KOREAN) &&
                                 game::test::hasEnglish(text.text);
            if (japanese || english)
                found.push_back(text.path + " \"" + text.text + "\"");
        }
        return found;
    }
    void SetUp() override
    {
        GameTest::SetUp();
        eng::Application::setCurrentLanguage(GetParam());
        startApplication();
        ASSERT_TRUE(eng::Application::getInstance()->run());
    }
};

TEST_P(WholeGameScriptTest, EveryStepSelectsItsHintShowsNoOtherLanguageAndTheHuntEndsWithTheReviewPanel)
{
    std::ifstream script(KELVANOR_SOURCE_DIR "/tests/play/whole_game.txt");
    ASSERT_TRUE(script.is_open());
    host::CommandRunner runner;
    std::string line;
    int number = 0;
    std::map<std::string, int> foreign;  // each text in another language, with the first line that showed it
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
        for (const std::string& text : foreignTexts())
            foreign.emplace(text, number);
        if (result.quit)
            break;
    }
    std::string shown;
    for (const auto& [text, firstLine] : foreign)
        shown += "\n  line " + std::to_string(firstLine) + ": " + text;
    EXPECT_TRUE(foreign.empty()) << "texts in a language the player did not choose:" << shown;
    // The hunt's end: the clear screen's review panel, whose "Yes" opened the store page and led to
    // the title.
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    EXPECT_TRUE(storePageOpened());
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentLayer()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeGameScriptTest,
                         ::testing::Values(eng::LanguageType::JAPANESE, eng::LanguageType::ENGLISH,
                                           eng::LanguageType::KOREAN, eng::LanguageType::FRENCH),
                         [](const ::testing::TestParamInfo<eng::LanguageType>& language) {
                             switch (language.param) {
                             case eng::LanguageType::JAPANESE:
                                 return std::string("Japanese");
                             case eng::LanguageType::KOREAN:
                                 return std::string("Korean");
                             case eng::LanguageType::FRENCH:
                                 return std::string("French");
                             default:
                                 return std::string("English");
                             }
                         });

} // namespace
