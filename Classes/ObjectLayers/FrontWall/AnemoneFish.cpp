/*
 * Plays the answer of the centre lock as rings of different sizes. A timer starts one series after
 * another; action schedules a delayed ring for each bar of the correct list, and clueRing turns
 * the bar's value into the ring's final scale.
 */
#include "ObjectLayers/FrontWall/AnemoneFish.h"

#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"
#include "ObjectLayers/FrontWall/WaterRing.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

namespace {

// The fourth ring starts at 3 * 1.5 + 0.5 = 5 s and rises for 5 s, so a series has just ended when
// the next begins.
constexpr float SERIES_PERIOD_SECONDS = 10.0f;
constexpr float FIRST_RING_SECONDS = 0.5f;
constexpr float RING_SPACING_SECONDS = 1.5f;
// A ring grows to a tenth of the square of its bar's value: a bar of 1 keeps the start scale.
constexpr double SCALE_PER_SQUARED_VALUE = 0.1;

// Bars of 1, 2 and 3 give scales of 0.1, 0.4 and 0.9.
WaterRing clueRing(int barValue)
{
    const auto targetScale = static_cast<float>(barValue * barValue * SCALE_PER_SQUARED_VALUE);
    return WaterRing{{554.0f, 350.0f}, 0.1f, targetScale, 1.2f, 700.0f, 5.0f};
}

} // namespace

AnemoneFish* AnemoneFish::create()
{
    return eng::createObject<AnemoneFish>();
}

AnemoneFish::AnemoneFish() : PictureView(LAYER_NAME, FishSchool{{320.0f, 620.0f, 640.0f, 850.0f}, 4.0f, 1.0f})
{
}

bool AnemoneFish::init()
{
    if (!PictureView::init())
        return false;
    action();
    runEvery(SERIES_PERIOD_SECONDS, [this] { action(); });
    return true;
}

void AnemoneFish::action()
{
    const size_t count = AnemoneDrawerInputCenter::CORRECT_BAR_LIST.size();
    for (size_t i = 0; i < count; ++i) {
        const float delaySeconds = static_cast<float>(i) * RING_SPACING_SECONDS + FIRST_RING_SECONDS;
        // The index is captured by value, because the loop is long over when the ring is made.
        runAction(eng::Sequence::create(eng::DelayTime::create(delaySeconds), eng::CallFunc::create([this, i] {
                                            // The answer is read when the ring is made.
                                            clueRing(AnemoneDrawerInputCenter::CORRECT_BAR_LIST.at(i)).rise(this);
                                        })));
    }
}
