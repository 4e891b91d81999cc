/*
 * Turns the engine's running clock into times told from a mark, and looks up the sounds, movies,
 * widgets and particle systems that the right wall's tests check. A test calls mark, acts, and
 * then calls advanceTo with growing times. effectTimes tells plays from that same mark, while
 * lastGain and the node lookups ignore it. The lookups by path fail an expectation when the node
 * is missing or of another type, so a wrong path is noticed.
 */
#include "tests/game/ObjectLayers/RightWall/RightWallTest.h"

#include "ObjectLayers/RightWall/BrideAndGroom.h"
#include "Scenes/GameScene.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Widget.h"

namespace game::test {

void RightWallTest::mark()
{
    markSeconds = eng::Director::getInstance().getTotalTime();
}

void RightWallTest::advanceTo(double secondsAfterMark) const
{
    // With the mark at 10 s and the clock at 12 s, a target of 5 advances the clock by 3 s.
    advance(markSeconds + secondsAfterMark - eng::Director::getInstance().getTotalTime());
}

std::vector<double> RightWallTest::effectTimes(const std::string& file) const
{
    std::vector<double> times;
    for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects()) {
        if (effect.fileName == file && effect.seconds >= markSeconds)
            times.push_back(effect.seconds - markSeconds);
    }
    return times;
}

float RightWallTest::lastGain(const std::string& file)
{
    float gain = 0.0f;
    // The scan runs to the end of the list, so the last entry for the file wins, even one from
    // before the mark.
    for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects()) {
        if (effect.fileName == file)
            gain = effect.volume;
    }
    return gain;
}

std::vector<std::string> RightWallTest::movies()
{
    std::vector<std::string> files;
    for (const eng::Node* child : game()->getChildren()) {
        if (const auto* movie = dynamic_cast<const eng::ui::VideoPlayer*>(child))
            files.push_back(movie->getFileName());
    }
    return files;
}

bool RightWallTest::takesTaps(const ObjectLayer* view, const std::string& path)
{
    const auto* widget = dynamic_cast<const eng::ui::Widget*>(viewNode(view, path));
    EXPECT_NE(widget, nullptr) << "no widget " << path;
    // EXPECT_NE lets the function go on after a failure, so the null check must come before
    // isTouchable.
    return widget != nullptr && widget->isTouchable();
}

void RightWallTest::expectTheBooksMovie(double movieSeconds, const ObjectLayer* castle) const
{
    advanceTo(movieSeconds - SLACK);
    EXPECT_TRUE(movies().empty());
    advanceTo(movieSeconds + SLACK);
    EXPECT_EQ(movies(), std::vector<std::string>{"ver2.mp4"});
    advanceTo(movieSeconds + 1.5 - SLACK);
    EXPECT_EQ(top(), castle);
    advanceTo(movieSeconds + 1.5 + SLACK);
    EXPECT_TRUE(isOnTop<BrideAndGroom>()) << "under the movie";
    advanceTo(movieSeconds + 5.0 + SLACK);
    EXPECT_TRUE(movies().empty());
}

const eng::ParticleSystem* RightWallTest::particleOf(const eng::Node* parent, const std::string& file)
{
    for (const eng::Node* child : parent->getChildren()) {
        const auto* system = dynamic_cast<const eng::ParticleSystem*>(child);
        if (system != nullptr && system->getFileName() == file)
            return system;
    }
    return nullptr;
}

eng::ParticleSystem* RightWallTest::particle(const ObjectLayer* view, const std::string& path)
{
    auto* system = dynamic_cast<eng::ParticleSystem*>(viewNode(view, path));
    EXPECT_NE(system, nullptr) << "no particle system " << path;
    return system;
}

} // namespace game::test
