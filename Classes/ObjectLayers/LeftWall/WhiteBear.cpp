#include "ObjectLayers/LeftWall/WhiteBear.h"

#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/LeftWall/Seal.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{462.0f, 847.0f, 360.0f, 250.0f}, 2.0f, 0.5f};
constexpr float CUT_IGNORE_SECONDS = 1.0f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float CUT_GAIN = 1.0f;
// "greate.mp3" follows the snip of the scissors.
constexpr float GREATE_DELAY_SECONDS = 1.0f;

} // namespace

WhiteBear* WhiteBear::create()
{
    return eng::createObject<WhiteBear>();
}

bool WhiteBear::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    obj = frontChild<eng::Node>(Name::OBJ);
    // The cut shown is what opens the way to the seal: without it the scissors would be spent for
    // nothing.
    if (obj == nullptr)
        return false;
    setWidgetEvent(frontChild<eng::ui::Widget>(Name::ANIMAL), [this] { tapAnimal(); });
    finishInit();
    return true;
}

void WhiteBear::loadLayer()
{
    setOpaque(obj, isUsed(ItemManager::SCISSORS));
    layFish(FISH);
}

void WhiteBear::tapAnimal()
{
    if (useItem(ItemManager::SCISSORS, CUT_IGNORE_SECONDS, CUT_GAIN, GREATE_DELAY_SECONDS)) {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCISSORS, CUT_GAIN);
        fadeIn(obj, FADE_SECONDS);
        return;
    }
    // The cut fully shown: the scissors have been used and the fade is over.
    if (isOpaque(obj))
        showNextLayer(Seal::create());
}
