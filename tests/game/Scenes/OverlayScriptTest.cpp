/*
 * Drives a whole sequence of overlays with text commands: play() parses each line and runs it
 * through the one shared runner, and the test then checks the managers and the scene tree for what
 * the commands left behind. SetUp() opens the menu first, so the lines of a test start from there.
 * The waits between taps give the overlays time to open and close, so a line that is moved or
 * shortened can affect the ones after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Command.h"
#include "host/CommandRunner.h"

#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Scenes/MemoLayer.h"
#include "Scenes/TitleScene.h"
#include "engine/base/Log.h"
#include "engine/scene/DrawNode.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;

// The host's commands play the overlays of the game screen as a player would, from the item bar's menu
// button on.
class OverlayScriptTest : public OverlayTest {
protected:
    // Set in the constructor, because the base's SetUp() runs after it and must find the flag in
    // place.
    OverlayScriptTest() { overGameScreen = true; }
    void SetUp() override
    {
        OverlayTest::SetUp();
        play({"tap menu", "wait 0.6"});
    }
    // Runs the lines in order; stops at the first that cannot be carried out.
    void play(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) {
            const host::CommandRunner::Result result = runner.run(host::Command::parse(line));
            // A failed assertion leaves play() only; the calling test carries on with its next
            // statement.
            ASSERT_TRUE(result.ok) << line << ": " << result.error;
        }
    }
    static int strokesOn(const MemoLayer* memo)
    {
        int drawn = 0;
        // Other children of "back" are skipped, so the press, two moves and release of the test
        // count as one stroke.
        for (const eng::Node* child : memo->getChildByName("MemoLayer")->getChildByName("back")->getChildren())
            drawn += dynamic_cast<const eng::DrawNode*>(child) != nullptr ? 1 : 0;
        return drawn;
    }

    host::CommandRunner runner;
};

TEST_F(OverlayScriptTest, SettingsMemoAndNewGameThroughTheHostsCommands)
{
    Vantor::Scene* game = screen();
    play({
        "tap setting",
        "wait 1",
        "press 320 480",  // the music slider, dragged to 57 %
        "move 348 480",
        "release 348 480",
        "tap SettingLayer/close",
        "wait 1.1",
    });
    // The finger ends at (348 - 120) / 4 = 57 %, and the slider snaps down to 50.
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 50);

    play({
        "tap memo",
        "wait 0.4",
        "press 200 600",
        "move 250 600",
        "move 300 620",
        "release 300 620",
        "tap obj/label",
        "type Door 3 5 1",
        "return",
        "wait 0.2",
        "tap obj/close",
        "wait 0.4",
    });
    // The closed memo is hidden but still a child of the game screen, so its stroke can be counted
    // afterwards.
    auto* memo = game->getChildByName<MemoLayer*>("MemoLayer");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(strokesOn(memo), 1);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_FALSE(eng::Log::contains("Door 3 5 1")) << "the note stays out of the log";

    play({
        "tap retry",
        "wait 1.1",
        "tap Yes",
        "wait 2.5",
    });
    EXPECT_NE(screen(), game);
    EXPECT_NE(dynamic_cast<TitleScene*>(screen()), nullptr);
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_DONE)->isComplate());
    EXPECT_NE(runner.report().find("TitleScene"), std::string::npos);
}

} // namespace
