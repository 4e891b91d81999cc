/*
 * Plays a number code as bursts of two particle systems. showParticle schedules one delayed spout
 * for each entry of the blue train's code, and spout restarts the left system, the right one or
 * both. Before the clear, init starts a series at once and a timer repeats it.
 */
#include "ObjectLayers/RightWall/WhaleOnTv.h"

#include <vector>

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/LeftWall/TrainInputBlue.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{67.0f, 657.0f, 140.0f, 850.0f}, 2.0f, 0.5f};
// Six spouts 2 s apart start at 0, 2 and so on up to 10 s, which leaves a pause of 4.5 s that
// marks where the code begins. A longer code needs a longer period, or the series would run into
// each other.
constexpr float SERIES_SECONDS = 14.5f;
constexpr float SPOUT_SECONDS = 2.0f;
// the presses of the blue train's code: 1 the left button, 2 the middle one, 3 the right one
constexpr int LEFT_PRESS = 1;
constexpr int BOTH_PRESS = 2;
constexpr int RIGHT_PRESS = 3;

void restart(eng::ParticleSystem* spout)
{
    if (spout != nullptr)
        spout->resetSystem();
}

} // namespace

WhaleOnTv* WhaleOnTv::create()
{
    return eng::createObject<WhaleOnTv>();
}

bool WhaleOnTv::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    left = frontChild<eng::ParticleSystem>(Name::LEFT);
    right = frontChild<eng::ParticleSystem>(Name::RIGHT);
    // Stopped first, so that the bursts to be read come from the code.
    for (eng::ParticleSystem* spout : {left, right}) {
        if (spout != nullptr)
            spout->stopSystem();
    }
    finishInit();
    setBonusGameItem(BonusListLayer::WHALE_ON_TV, frontChild<eng::ui::Widget>(Name::RABBIT));
    if (!isCleared()) {
        showParticle();
        runEvery(SERIES_SECONDS, [this] { showParticle(); });
    }
    return true;
}

void WhaleOnTv::loadLayer()
{
    layFish(FISH);
}

void WhaleOnTv::showParticle()
{
    const std::vector<int>& code = TrainInputBlue::CORRECT_ARRAY;
    for (size_t i = 0; i < code.size(); ++i) {
        const int press = code[i];
        runAfter(static_cast<float>(i) * SPOUT_SECONDS, [this, press] { spout(press); });
    }
}

// BOTH_PRESS passes both tests, so 2 restarts the two systems together; a value outside 1 to 3
// restarts neither.
void WhaleOnTv::spout(int press)
{
    if (press == LEFT_PRESS || press == BOTH_PRESS)
        restart(left);
    if (press == RIGHT_PRESS || press == BOTH_PRESS)
        restart(right);
}
