/*
 * Finds the two spark showers and either stops them or restarts them on a timer. The choice is
 * made once, when startSparks is called, and the layout must be loaded by then.
 */
#include "ObjectLayers/RightWall/SharkCornerView.h"

#include <array>

#include "Constants/ObjectConstants.h"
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
    // The array is captured by value, since the local is gone by the time the timer fires.
    runEvery(RESTART_SECONDS, [showers] {
        for (eng::ParticleSystem* shower : showers) {
            if (shower != nullptr)
                shower->resetSystem();
        }
    });
}
