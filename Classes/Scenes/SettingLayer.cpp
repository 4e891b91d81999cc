/*
 * Loads the sound dialog from its layout, wires its two sliders and writes their values back
 * through DataManager when it closes. init fades the layout in, finds the nodes, lets setupSlider
 * load the stored volumes, then starts the per-frame update. From then on the sliders themselves
 * hold the current values: update turns the music slider into a gain, and close reads both sliders
 * once before the fade that removes the layer.
 */
#include "Scenes/SettingLayer.h"

#include "Common/Common.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

constexpr float FADE_SECONDS = 1.0f;
constexpr int STEP = 10;
constexpr int FULL_VOLUME = 100;
constexpr float NO_GAIN = 0.8f;

// Integer division drops the remainder, so a percent is cut down and not rounded: 47 / 10 * 10
// gives 40, and 100 stays 100.
int steppedValue(const eng::ui::Slider* slider)
{
    return slider->getPercent() / STEP * STEP;
}

} // namespace

SettingLayer* SettingLayer::create()
{
    return eng::createObject<SettingLayer>();
}

bool SettingLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    const char* layout = Constants::SettingLayer::NAME;
    rootNode = eng::LayoutLoader::createNode(layout);
    if (rootNode == nullptr)
        return false;
    addChild(rootNode);
    // Set before the fade starts, so that the dialog is not drawn at full opacity first.
    rootNode->setOpacity(0);
    rootNode->runAction(eng::FadeIn::create(FADE_SECONDS));

    using Vantor::LayoutLookup::child;
    seSlider = child<eng::ui::Slider>(rootNode, Constants::SettingLayer::SE, layout);
    bgmSlider = child<eng::ui::Slider>(rootNode, Constants::SettingLayer::BGM, layout);
    auto* closeWidget = child<eng::ui::Widget>(rootNode, Constants::SettingLayer::CLOSE, layout);
    if (seSlider == nullptr || bgmSlider == nullptr || closeWidget == nullptr)
        return false;
    // Both labels are looked up here only to fail early; setSliderLabel finds them again on each
    // call.
    for (const eng::ui::Slider* slider : {seSlider, bgmSlider}) {
        if (child<eng::ui::Text>(slider, Constants::SettingLayer::LABEL, layout) == nullptr)
            return false;
    }
    // The button turns itself off first, since the dialog stays for the one-second fade and a
    // second tap would save and close again.
    setWidgetEvent(closeWidget, [this, closeWidget] {
        closeWidget->setTouchEnabled(false);
        close();
    });
    // Comes before scheduleUpdate because update scales defaultBgmVolume, which is 0 until
    // setupSlider reads it.
    setupSlider();
    scheduleUpdate();
    return true;
}

void SettingLayer::setupSlider()
{
    const DataManager* data = DataManager::getInstance();
    seSlider->setPercent(data->getSeVolume());
    bgmSlider->setPercent(data->getBgmVolume());
    for (eng::ui::Slider* slider : {seSlider, bgmSlider}) {
        // A stored value between steps is already shown cut down: 45 reads "40 %", and the next
        // update moves the slider to 40 as well.
        setSliderLabel(slider);
        slider->addTouchEventListener([slider](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            if (type == eng::ui::Widget::TouchEventType::MOVED)
                snap(slider);
        });
    }
    defaultBgmVolume = SoundManager::getInstance()->getDefaultBgmVolume();
}

void SettingLayer::setSliderLabel(eng::ui::Slider* slider)
{
    auto* label =
        Vantor::LayoutLookup::child<eng::ui::Text>(slider, Constants::SettingLayer::LABEL, Constants::SettingLayer::NAME);
    if (label != nullptr)
        label->setString(Vantor::Common::to_string(steppedValue(slider)) + " %");
}

void SettingLayer::update(float)
{
    // Read before the snap below. With the slider at 50 the gain is half of defaultBgmVolume, at 0
    // the music is silent, and at 100 it plays at defaultBgmVolume itself.
    const int music = bgmSlider->getPercent();
    const float volume =
        music == FULL_VOLUME ? defaultBgmVolume : defaultBgmVolume * (static_cast<float>(music) / FULL_VOLUME);
    eng::Audio::getInstance().setBackgroundMusicVolume(volume);
    snap(seSlider);
    snap(bgmSlider);
}

void SettingLayer::snap(eng::ui::Slider* slider)
{
    setSliderLabel(slider);
    slider->setPercent(steppedValue(slider));
}

void SettingLayer::close()
{
    DataManager* data = DataManager::getInstance();
    data->saveSeVolume(seSlider->getPercent());
    data->saveBgmVolume(bgmSlider->getPercent());
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, NO_GAIN);
    // The fade runs on rootNode, a child of this layer, so the captured pointer is still valid
    // when the callback removes the layer at the end.
    rootNode->runAction(eng::Sequence::create(eng::FadeOut::create(FADE_SECONDS),
                                              eng::CallFunc::create([this] { removeFromParent(); })));
}
