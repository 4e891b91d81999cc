/*
 * Shows the couple over their own fish school, with a tap leading on to the skirt, and times the
 * entrance of the bonus piece from init, so a later loadLayer does not start it again.
 */
#include "ObjectLayers/RightWall/BrideAndGroom.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/RightWall/Skirt.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 777.0f, 640.0f, 700.0f}, 2.5f, 0.6f};
constexpr float SCALE = 1.138f;
// The layout ships the piece hidden, so it shows only once it is a live spot.
constexpr float PIECE_DELAY_SECONDS = 3.6f;
constexpr float PIECE_GLIDE_SECONDS = 0.5f;
constexpr eng::Vec2 PIECE_PLACE{320.0f, 466.0f};
constexpr float EASE_RATE = 2.0f;

} // namespace

BrideAndGroom* BrideAndGroom::create()
{
    return eng::createObject<BrideAndGroom>();
}

bool BrideAndGroom::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    // The steps run in order: 3.6 s of waiting, the binding of the spot, then the eased glide of
    // 0.5 s, which brings the piece to rest after 4.1 s. A layout without the piece skips only
    // this part and the view still opens.
    if (auto* rabbit = rootChild<eng::ui::Widget>(Name::RABBIT))
        rabbit->runAction(eng::Sequence::create(
            eng::DelayTime::create(PIECE_DELAY_SECONDS),
            eng::CallFunc::create([this, rabbit] { setBonusGameItem(BonusListLayer::BRIDE_AND_GROOM, rabbit); }),
            eng::EaseInOut::create(eng::MoveTo::create(PIECE_GLIDE_SECONDS, PIECE_PLACE), EASE_RATE)));
    setNextLayerEvent(Name::OBJ, &createView<Skirt>);
    finishInit();
    return true;
}

void BrideAndGroom::loadLayer()
{
    views.front()->setScale(SCALE);
    layFish(FISH);
}
