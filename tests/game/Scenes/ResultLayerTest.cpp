/*
 * Runs the result counters frame by frame over the title screen and checks what they show, play
 * and store at exact moments. Each test adds the layer with addLayer(), which also restarts the
 * clock that runUntil() measures against, then calls show() and moves time on. Taps go either to
 * the layer or through it to a probe below, whose count tells which of the two took them. The
 * stored play time, touches and hints are the shared state: they are shown by the reveals and
 * reset by "ok" or by a confirmed skip.
 */
#include "Scenes/ResultLayer.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;

// A point where nothing of the counters' own lies.
constexpr float OPEN_X = 100.0f;
// Reveal taps go here, away from "ok" and "skip", so that a reaction can only come from the layer
// as a whole or from the probe below it.
constexpr float OPEN_Y = 1000.0f;

eng::Director& director()
{
    return eng::Director::getInstance();
}

DataManager* data()
{
    return DataManager::getInstance();
}

// The counters on their own, over the title screen as the current screen layer, which holds their
// dialogs and input blocks as the clear screen does.
class ResultLayerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        runTitle();
        advance(6.0);  // past the title's intro
        // 3725 s is 1 h, 2 min and 5 s. None of the three values can appear while the counters
        // spin: the minutes 02, the 345 touches and the 7 hints all lie below the spinning ranges
        // checked further down. A match therefore proves a reveal.
        data()->saveTime(3725);
        data()->saveTouchCount(345);
        data()->saveHintCount(7);
    }

    // The counters on the screen, at the top, over a probe that takes what they let through in place of
    // the title's own picture, with the clock of their own timeline started.
    ResultLayer* addLayer()
    {
        // The probe goes in before the layer and so lies beneath it. Each call makes a new probe,
        // and its count starts afresh with it.
        below = addTapProbe(screen());
        layer = ResultLayer::create();
        EXPECT_NE(layer, nullptr);
        screen()->addChild(layer);
        // Taken after the layer is on the screen; the frames spent on the title in SetUp() do not
        // count. The cast to a signed type lets runUntil() subtract.
        startFrame = static_cast<long>(director().getFrameIndex());
        return layer;
    }
    // Whole frames up to seconds after the layer was added.
    void runUntil(double seconds) const
    {
        // Counts from addLayer(), unlike advance(), which counts from now: 5.5 s is frame 330,
        // however many frames the test has already used. A moment that has passed runs no frames.
        // Rounding keeps a product just under a whole number from losing a frame.
        const long target = std::lround(seconds * 60.0);
        while (static_cast<long>(director().getFrameIndex()) - startFrame < target)
            frames(1);
    }

    // The layout's root is the layer's first child; the star bursts are added beside it as further
    // children of the layer.
    eng::Node* root() const { return layer->getChildren().at(0); }
    eng::ui::Text* counter(const char* name) const { return root()->getChildByName<eng::ui::Text*>(name); }
    eng::ui::Button* button(const char* name) const { return root()->getChildByName<eng::ui::Button*>(name); }
    std::vector<eng::ParticleSystem*> particles() const
    {
        // Kept in child order, which lets the burst check take the last entry as the newest.
        std::vector<eng::ParticleSystem*> found;
        for (eng::Node* child : layer->getChildren()) {
            if (auto* stars = dynamic_cast<eng::ParticleSystem*>(child))
                found.push_back(stars);
        }
        return found;
    }
    // Stars from "star.plist", restarted, at half size over the counters, at the left edge of the
    // counter's revealed text.
    void expectNewestBurstAtLeftEdgeOf(const eng::ui::Text* counter) const
    {
        ASSERT_FALSE(particles().empty());
        const eng::ParticleSystem* stars = particles().back();
        EXPECT_EQ(stars->getFileName(), "star.plist");
        EXPECT_EQ(stars->getRestartCount(), 1u);
        EXPECT_FLOAT_EQ(stars->getScale(), 0.5f);
        EXPECT_EQ(stars->getLocalZOrder(), 100);
        // The counter's position is its middle, so half the text's width leads to the left edge: a
        // text 100 wide at x 320 gives 270. The width is that of the text now shown, so this has
        // to be called after the reveal and before the text changes again.
        EXPECT_EQ(stars->getPosition(), (eng::Vec2{counter->getPositionX() - counter->getContentSize().width * 0.5f,
                                                   counter->getPositionY()}));
    }
    static FrameLayer* dialog()
    {
        // Dialogs are children of the screen, not of the counters. Null means that none is open,
        // which the tests use to check that one has closed.
        for (eng::Node* child : screen()->getChildren()) {
            if (auto* found = dynamic_cast<FrameLayer*>(child))
                return found;
        }
        return nullptr;
    }
    static eng::ui::Button* dialogButton(const char* name)
    {
        // Needs an open dialog, since the result of dialog() is used without a check.
        return dialog()->getChildByName("frame")->getChildByName<eng::ui::Button*>(name);
    }
    static size_t effectCount(const std::string& file)
    {
        size_t count = 0;
        // Counts since the records were last cleared, so a test that repeats its steps has to
        // clear them between passes.
        for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects())
            count += effect.fileName == file ? 1 : 0;
        return count;
    }
    static void tapOpenSpot() { tap(OPEN_X, OPEN_Y); }
    bool storedCountersAreZero() const
    {
        return data()->getTime() == 0 && data()->getTouchCount() == 0 && data()->getHintCount() == 0;
    }

    ResultLayer* layer = nullptr;
    std::shared_ptr<int> below;
    long startFrame = 0;
};

TEST_F(ResultLayerTest, ShowSpinsTheCountersOverTheDrumRollAndTakesTapsAfterTheLeadIn)
{
    // The layer starts out invisible and stays so until show() is called.
    addLayer();
    EXPECT_EQ(root()->getOpacity(), 0);
    EXPECT_EQ(layer->getOpacity(), 0);
    layer->show();
    layer->show();  // a second call does nothing
    EXPECT_TRUE(layer->isShown());

    // One frame before the full second the fade-in is still under way and the drum roll has not
    // begun; the next frame brings both the full opacity and the music.
    runUntil(1.0 - FRAME);
    EXPECT_TRUE(eng::Audio::getInstance().getPlayedMusic().empty());
    runUntil(1.0);
    EXPECT_EQ(root()->getOpacity(), 255);
    // 80 % of 255 is 204. This is the layer's own backdrop, separate from the opacity of the root
    // that holds the counters.
    EXPECT_EQ(layer->getOpacity(), 204) << "the clear screen dims to 80 % black";
    ASSERT_EQ(eng::Audio::getInstance().getPlayedMusic().size(), 1u);
    const eng::MusicPlay& drumRoll = eng::Audio::getInstance().getPlayedMusic().back();
    EXPECT_EQ(drumRoll.fileName, "drum-roll1.mp3");
    EXPECT_FALSE(drumRoll.loop);
    EXPECT_FLOAT_EQ(drumRoll.volume, 0.7f);

    // A new figure every 0.1 s, each part in its range.
    const std::regex time("([0-9]+):([0-9]+):([0-9]+)");
    std::string last[3];
    int changes[3] = {};
    for (int tick = 0; tick < 30; ++tick) {
        advance(0.1);
        const std::string figures[3] = {counter("timeCount")->getString(), counter("touchCount")->getString(),
                                        counter("hintCount")->getString()};
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(figures[0], parts, time)) << figures[0];
        EXPECT_LE(std::stoi(parts[1]), 8);
        // The first part, the hours, has only an upper bound; minutes and seconds always have two
        // digits while spinning and may exceed 59.
        for (const int part : {2, 3}) {
            EXPECT_GE(std::stoi(parts[part]), 10) << figures[0];
            EXPECT_LE(std::stoi(parts[part]), 97) << figures[0];
        }
        EXPECT_GE(std::stoi(figures[1]), 1000);
        EXPECT_LE(std::stoi(figures[1]), 9887);
        EXPECT_GE(std::stoi(figures[2]), 10);
        EXPECT_LE(std::stoi(figures[2]), 97);
        for (int i = 0; i < 3; ++i) {
            changes[i] += figures[i] != last[i] ? 1 : 0;
            last[i] = figures[i];
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(changes[i], 25) << "counter " << i << " spins";

    runUntil(5.5 - FRAME);
    EXPECT_FALSE(layer->isTapEnabled());
    runUntil(5.5);
    EXPECT_TRUE(layer->isTapEnabled());
    // Also proves that the second show() did not start a second timeline, which would have played
    // the music again.
    EXPECT_EQ(eng::Audio::getInstance().getPlayedMusic().size(), 1u) << "one drum roll";
}

// Cases: a play time over an hour and one under a minute.
TEST_F(ResultLayerTest, ThreeTapsRevealTheStoredCountersWithAStarBurstAtTheLeftEdgeOfEach)
{
    struct Case {
        int seconds;
        const char* shown;
    };
    for (const Case& c : {Case{3725, "1:02:05"}, Case{59, "0:00:59"}}) {
        SCOPED_TRACE(c.shown);
        // The first pass has no layer yet. Later ones take the old layer off first, so that it
        // neither spins nor takes taps beside the new one.
        if (layer != nullptr)
            layer->removeFromParent();
        // Without this the second case would start with the three reveal sounds of the first, and
        // the counts of 1 and 3 below would fail.
        eng::Audio::getInstance().clearRecords();
        // Has to be stored before the reveal: 3725 s is shown as 1:02:05 and 59 s as 0:00:59, with
        // minutes and seconds padded to two digits but not the hours.
        data()->saveTime(c.seconds);
        addLayer();
        layer->show();
        runUntil(5.5);

        tapOpenSpot();
        eng::ui::Text* timeCount = counter("timeCount");
        EXPECT_EQ(timeCount->getString(), c.shown);
        EXPECT_EQ(particles().size(), 1u);
        expectNewestBurstAtLeftEdgeOf(timeCount);
        EXPECT_EQ(effectCount("roll-finish1.mp3"), 1u);
        EXPECT_FALSE(button("skip")->isTouchEnabled()) << "the skip leaves with the first reveal";

        // A tap within the second after a reveal is swallowed by the input block.
        advance(0.5);
        EXPECT_EQ(timeCount->getString(), c.shown) << "no longer spinning";
        // Remembered before the blocked tap: half a second later the figure must have moved on,
        // which shows that the tap did not stop this counter.
        const std::string spinning = counter("touchCount")->getString();
        tapOpenSpot();
        EXPECT_EQ(effectCount("roll-finish1.mp3"), 1u);
        advance(0.5);
        EXPECT_NE(counter("touchCount")->getString(), spinning);
        // One second after the first reveal the block has ended, so the same tap now reveals the
        // second counter.
        tapOpenSpot();
        EXPECT_EQ(counter("touchCount")->getString(), "345");
        expectNewestBurstAtLeftEdgeOf(counter("touchCount"));
        advance(1.0);
        tapOpenSpot();
        EXPECT_EQ(counter("hintCount")->getString(), "7");
        expectNewestBurstAtLeftEdgeOf(counter("hintCount"));
        EXPECT_EQ(effectCount("roll-finish1.mp3"), 3u);
        // The reveals come 1 s apart and a burst lasts 2 s. At the third reveal the first burst
        // has just ended, which leaves the second and the third.
        EXPECT_EQ(particles().size(), 2u) << "the first burst is gone after 2 s";
        // With nothing left to reveal, the layer stops taking reveal taps.
        EXPECT_FALSE(layer->isTapEnabled());
        advance(2.0);
        EXPECT_TRUE(particles().empty());
    }
}

TEST_F(ResultLayerTest, ClapsAfterTheLastRevealAndOkAnswersOnlyOnceItHasFadedIn)
{
    addLayer();
    layer->show();
    runUntil(5.5);
    EXPECT_FALSE(button("ok")->isTouchEnabled());
    for (int reveal = 0; reveal < 3; ++reveal) {
        // The first reveal lands on the hidden "ok", which must not take it.
        if (reveal == 0)
            tapNode(button("ok"));
        else
            tapOpenSpot();
        // Waits out the input block after each reveal. After the last one it leads to the exact
        // second at which the clap is due.
        advance(1.0);
    }
    // One second after the last reveal.
    ASSERT_EQ(effectCount("clap.m4a"), 1u);
    const eng::EffectPlay& clap = eng::Audio::getInstance().getPlayedEffects().back();
    EXPECT_EQ(clap.fileName, "clap.m4a");
    EXPECT_FLOAT_EQ(clap.volume, 1.0f);

    advance(6.0);  // 7 s after the last reveal: the input block has ended
    tapOpenSpot();
    EXPECT_EQ(effectCount("roll-finish1.mp3"), 3u) << "a fourth tap reveals nothing";
    // A count of exactly 1 also shows that none of the earlier reveal taps leaked through to the
    // probe.
    EXPECT_EQ(*below, 1) << "and passes to the screen below";
    EXPECT_EQ(button("ok")->getOpacity(), 0);
    // "ok" fades in from 7 s to 8 s after the last reveal. It is tapped halfway, one frame before
    // the end and at the end, and only the last tap may reset the stored counters.
    advance(0.5);
    tapNode(button("ok"));
    EXPECT_EQ(data()->getTime(), 3725) << "ok is not bound while it fades in";
    advance(0.5 - FRAME);
    tapNode(button("ok"));
    EXPECT_EQ(data()->getTime(), 3725);
    frames(1);
    EXPECT_EQ(button("ok")->getOpacity(), 255);
    tapNode(button("ok"));
    EXPECT_TRUE(storedCountersAreZero());
    EXPECT_FALSE(button("ok")->isTouchEnabled()) << "ok closes once";
    // The values are reset at the tap itself, while closing takes another 1.5 s. Whoever waits for
    // isFinished() therefore finds the counters already at zero.
    EXPECT_FALSE(layer->isFinished());
    advance(1.5 - FRAME);
    EXPECT_FALSE(layer->isFinished());
    frames(1);
    EXPECT_TRUE(layer->isFinished());
    EXPECT_EQ(root()->getOpacity(), 0);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getParent(), screen()) << "the layer stays, invisible";
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying()) << "the drum roll faded out";
}

// Cases: the question in each of the three languages; No leaves everything as it was.
TEST_F(ResultLayerTest, SkipAsksFirstInTheDeviceLanguage)
{
    struct Case {
        eng::LanguageType language;
        const char* question;
    };
    for (const Case& c : {Case{eng::LanguageType::JAPANESE, "結果を見ずに先に進みますか？"},
                          Case{eng::LanguageType::KOREAN, "결과를 보지 않고 계속 하시겠습니까?"},
                          Case{eng::LanguageType::ENGLISH,
                               "Would you like to proceed without looking at the results?"}}) {
        SCOPED_TRACE(c.question);
        if (layer != nullptr)
            layer->removeFromParent();
        // Set before the layer is created, so that the question comes out right whether the
        // language is read then or only when the dialog opens.
        eng::Application::setCurrentLanguage(c.language);
        addLayer();
        layer->show();
        advance(1.0);
        tapNode(button("skip"));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->getChildByName("frame")->getChildByName<eng::ui::Text*>("text")->getString(),
                  c.question);
        advance(1.0);
        tapNode(dialogButton("No"));
        advance(1.0);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(data()->getTime(), 3725);
        EXPECT_TRUE(button("skip")->isTouchEnabled());
        // Opening and closing the dialog used 3 s of the lead-in. Reveal taps still start at 5.5 s
        // from the beginning, so the dialog does not pause the timeline.
        runUntil(5.5);
        EXPECT_TRUE(layer->isTapEnabled()) << "the lead-in goes on";
    }
}

TEST_F(ResultLayerTest, SkipAnsweredYesBeforeAnyRevealResetsTheCountersWhileTheyKeepSpinning)
{
    addLayer();
    layer->show();
    advance(1.0);
    tapNode(button("skip"));
    advance(1.0);
    tapNode(dialogButton("Yes"));
    // Checked with no time in between: Yes resets the stored values at once, before the fade-out
    // starts to show.
    EXPECT_TRUE(storedCountersAreZero());
    EXPECT_FALSE(button("skip")->isTouchEnabled());
    advance(0.5);
    EXPECT_LT(button("skip")->getOpacity(), 255) << "the skip fades out";
    const std::string spinning = counter("touchCount")->getString();
    advance(0.5);
    EXPECT_NE(counter("touchCount")->getString(), spinning);
    EXPECT_EQ(root()->getOpacity(), 0);
    advance(0.5);
    EXPECT_TRUE(layer->isFinished());
    // Goes past 5.5 s, the moment at which an unskipped layer would switch the reveal taps on.
    runUntil(6.0);
    EXPECT_FALSE(layer->isTapEnabled()) << "the lead-in was stopped";
    EXPECT_EQ(eng::Audio::getInstance().getPlayedMusic().size(), 1u);
    EXPECT_FALSE(eng::Audio::getInstance().isBackgroundMusicPlaying()) << "the drum roll faded out";
}

// Before show() there is nothing to skip: a live skip would let Yes reset the stored counters unseen
// and finish a layer that show() then runs over.
TEST_F(ResultLayerTest, SkipTakesNoTouchBeforeShow)
{
    addLayer();
    EXPECT_FALSE(button("skip")->isTouchEnabled());
    tapNode(button("skip"));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(*below, 1) << "the tap went past the counters";
    // Gives a dialog or a fade-out time to appear, in case the early tap had started one after
    // all.
    advance(2.0);
    EXPECT_EQ(data()->getTime(), 3725);
    EXPECT_FALSE(layer->isFinished());

    layer->show();
    // The skip is live from the very call of show(), before the counters have faded in.
    EXPECT_TRUE(button("skip")->isTouchEnabled());
    tapNode(button("skip"));
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(ResultLayerTest, TouchesPassToTheScreenBelowUntilRevealTapsAreOn)
{
    addLayer();
    layer->show();
    advance(2.0);
    tapOpenSpot();
    EXPECT_EQ(*below, 1);
    runUntil(5.5);
    tapOpenSpot();
    // The probe's count stays at the 1 from the earlier tap, while the same spot now reveals the
    // play time.
    EXPECT_EQ(*below, 1) << "the layer takes every touch";
    EXPECT_EQ(counter("timeCount")->getString(), "1:02:05");
}

TEST_F(ResultLayerTest, LayoutWithoutANeededNodeGivesNoLayer)
{
    // Switched only after SetUp() has built the title, so the title does not depend on these
    // tables.
    useFixtureTables("brokenResultLayout");
    EXPECT_EQ(ResultLayer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("ResultLayer.csb: no node \"skip\""));
}

} // namespace
