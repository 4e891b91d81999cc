#pragma once

#include "Common/BaseLayer.h"

namespace eng {
class Node;
namespace ui {
class Slider;
}
} // namespace eng

// The sound settings: sliders for the effect and music volumes in steps of ten, each labelled "N %".
// The music follows its slider at once; both volumes are stored only when the dialog closes. Owned by
// the screen layer it is added to; it removes itself when closed.
class SettingLayer : public BaseLayer {
public:
    // Null, logged, when "SettingLayer.csb" lacks a node the dialog needs.
    static SettingLayer* create();
    using BaseLayer::init;
    bool init() override;

    // The stored volumes onto the sliders, their labels, and the snap to tens while they are dragged.
    void setupSlider();
    // The slider's child "label" shows its value cut down to a multiple of ten, then " %".
    static void setSliderLabel(eng::ui::Slider* slider);
    // Every frame: the music volume follows the music slider; both sliders snap to tens.
    void update(float dt) override;

private:
    // The value cut down to a multiple of ten, shown and set.
    static void snap(eng::ui::Slider* slider);
    void close();

    eng::ui::Slider* seSlider = nullptr;
    eng::ui::Slider* bgmSlider = nullptr;
    eng::Node* rootNode = nullptr;
    // The gain of the music now playing, before the player's volume applies.
    float defaultBgmVolume = 0.0f;
};
