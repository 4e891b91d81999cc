/*
 * Makes a ring on a view, lets it grow and rise at the same time, and removes it at the top.
 * stream repeats this on the view's timer.
 */
#include "ObjectLayers/FrontWall/WaterRing.h"

#include <cstdint>

#include "Manager/SoundManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr char PICTURE[] = "WaterRing.png";
constexpr uint8_t OPACITY = 178;
constexpr float GAIN = 1.0f;

} // namespace

void WaterRing::rise(eng::Node* view) const
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::POURING_WATER, GAIN);
    eng::ui::ImageView* ring = eng::ui::ImageView::create(PICTURE);
    if (ring == nullptr)
        return;
    ring->setPosition(position);
    ring->setOpacity(OPACITY);
    ring->setScale(startScale);
    view->addChild(ring);
    // The two actions run side by side. A ring that grows for 1.2 s and rises for 5 s keeps its
    // full size for the last 3.8 s; the end of the rise removes it, so growing should not take
    // longer.
    ring->runAction(eng::ScaleTo::create(scaleSeconds, targetScale));
    ring->runAction(eng::Sequence::create(eng::MoveBy::create(riseSeconds, {0.0f, riseHeight}),
                                          eng::CallFunc::create([ring] { ring->removeFromParent(); })));
}

void WaterRing::stream(ObjectLayer* view, const WaterRing& first, const WaterRing& next, float periodSeconds)
{
    first.rise(view);
    // The ring's values are copied into the timer, since the caller's object may be gone when it
    // fires.
    view->runEvery(periodSeconds, [view, next] { next.rise(view); });
}
