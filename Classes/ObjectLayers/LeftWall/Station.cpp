/*
 * Shows the platform according to the dial code held in StationInput's static currentPasswords,
 * and opens the neighbouring views on taps. The parts are wired once in init; loadLayer then
 * derives from the code and the saved progress which train, fish, lever and sand are visible. The
 * sand leads on only while the binoculars are selected.
 */
#include "ObjectLayers/LeftWall/Station.h"

#include "Constants/ObjectConstants.h"
#include "ObjectLayers/LeftWall/BlueTrain.h"
#include "ObjectLayers/LeftWall/GreenTrain.h"
#include "ObjectLayers/LeftWall/JellyfishBlue.h"
#include "ObjectLayers/LeftWall/Lighthouse.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/WaterService.h"
#include "engine/ui/Widget.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

const ObjectLayer::FishSchool FISH{{320.0f, 634.0f, 580.0f, 350.0f}, 3.0f, 0.4f};

} // namespace

Station* Station::create()
{
    return eng::createObject<Station>();
}

bool Station::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    blue = setNextLayerEvent(Name::BLUE, &createView<BlueTrain>);
    green = setNextLayerEvent(Name::GREEN, &createView<GreenTrain>);
    fish = frontChild<eng::Node>(Name::FISH);
    setNextLayerEvent(Name::OBJ, &createView<JellyfishBlue>);
    setNextLayerEvent(Name::INPUT, &createView<StationInput>);
    handle = frontChild<eng::Node>(Name::HANDLE);
    setNextLayerEvent(Name::WATER, &createView<WaterService>);
    sand = frontChild<eng::ui::Widget>(Name::SAND);
    setWidgetEvent(sand, [this] { tapSand(); });
    finishInit();
    return true;
}

void Station::loadLayer()
{
    layFish(FISH);
    // Has to come before the code is read: 2 1 0 3 with the match unspent becomes 0 0 0 0, which
    // leaves no train and shows the sand.
    StationInput::discardBlueCodeWithoutMatch();
    const bool blueCalled = StationInput::currentPasswords == StationInput::BLUE;
    const bool greenCalled = StationInput::currentPasswords == StationInput::GREEN;
    setShown(handle, isUsed(ItemManager::FAUCET_LEVER));
    setShown(green, greenCalled);
    setShown(blue, blueCalled);
    // The fish goes with the blue train, so it needs that train at the platform and not yet
    // opened.
    setShown(fish, blueCalled && !isComplete(ProgressManager::BLUE_TRAIN_OPENED));
    setShown(sand, !blueCalled && !greenCalled);
}

void Station::tapSand()
{
    if (isSelected(ItemManager::BINOCULARS))
        showNextLayer(Lighthouse::create());
}
