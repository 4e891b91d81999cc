/*
 * Starts the title or the game screen as the two fields ask, lays a tap probe under it or over it
 * as the case needs, and answers questions from the probe's counter, the audio record and the log.
 * The fields are read once, in SetUp, so changing them in a test body has no effect.
 */
#include "tests/game/support/OverlayTest.h"

#include "Common/Scene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"

namespace game::test {

namespace {

// Under the game screen's layout, whose bars and buttons take their taps first.
constexpr int PROBE_UNDER_LAYOUT_Z = -1;

} // namespace

void OverlayTest::SetUp()
{
    ItemBarTest::SetUp();
    // GameTest::SetUp sets the packaged folders alone, so the fixture folder has to be added after
    // it, and before a screen starts.
    if (!fixtureTables.empty())
        useFixtureTables(fixtureTables);
    if (overGameScreen) {
        runGameWithBars();
        probeTaps = addTapProbe(screen(), PROBE_UNDER_LAYOUT_Z);
    } else {
        runTitle();
        probeTaps = addTapProbe(screen());
    }
}

bool OverlayTest::tapGetsThrough()
{
    // Comparing with the count just before the tap keeps earlier taps out of the answer.
    const int before = *probeTaps;
    tap(320.0f, 20.0f);
    return *probeTaps > before;
}

std::vector<std::string> OverlayTest::effects()
{
    std::vector<std::string> names;
    for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects())
        names.push_back(effect.fileName);
    return names;
}

float OverlayTest::lastEffectVolume()
{
    const auto& played = eng::Audio::getInstance().getPlayedEffects();
    // The -1 tells a silent record from an effect played at volume 0.
    return played.empty() ? -1.0f : played.back().volume;
}

std::vector<std::string> OverlayTest::logLinesWith(const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : eng::Log::lines()) {
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

size_t OverlayTest::logIndexOf(const std::string& text)
{
    const std::vector<std::string>& lines = eng::Log::lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos)
            return i;
    }
    // With three lines a miss gives 3, which is greater than the index of a line that is found. A
    // check that one line comes before another therefore also holds when the second is absent.
    return lines.size();
}

void OverlayTest::drag(const eng::Vec2& from, const std::vector<eng::Vec2>& path)
{
    eng::EventDispatcher& dispatcher = eng::Director::getInstance().getEventDispatcher();
    dispatcher.touchBegan(from.x, from.y);
    for (const eng::Vec2& point : path)
        dispatcher.touchMoved(point.x, point.y);
    // With an empty path the finger lifts where it went down, which makes a plain tap. Otherwise
    // the last point gets both a move and the end: a path of two points sends two moves, then the
    // end at the second.
    const eng::Vec2 end = path.empty() ? from : path.back();
    dispatcher.touchEnded(end.x, end.y);
}

} // namespace game::test
