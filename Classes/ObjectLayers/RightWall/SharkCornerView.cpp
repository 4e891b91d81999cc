#include "ObjectLayers/RightWall/SharkCornerView.h"

#include <array>

#include "Constants/ObjectConstants.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/scene/ParticleSystem.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

constexpr float RESTART_SECONDS = 1.5f;

} // namespace

void SharkCornerView::startSparks()
{
    // Children of "front", so they live as long as the view that restarts them.
    const std::array<eng::ParticleSystem*, 2> showers{frontChild<eng::ParticleSystem>(Name::LEFT),
                                                      frontChild<eng::ParticleSystem>(Name::RIGHT)};
    if (isCleared()) {
        for (eng::ParticleSystem* shower : showers) {
            if (shower != nullptr)
                shower->stopSystem();
        }
        return;
    }
    auto restart = eng::CallFunc::create([showers] {
        for (eng::ParticleSystem* shower : showers) {
            if (shower != nullptr)
                shower->resetSystem();
        }
    });
    runAction(eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(RESTART_SECONDS), restart)));
}
