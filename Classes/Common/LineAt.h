#pragma once

#include "Common/BaseLayer.h"

namespace eng::ui {
class Button;
class ImageView;
} // namespace eng::ui

// The one-time invitation to follow the maker on a messenger: a modal dialog that pops in, opens the
// account page on a tap on its picture, and pops away on a tap on its close button or frame. It records
// that it has been shown as soon as it is made. Owned by the layer the caller adds it to.
class LineAt : public BaseLayer {
public:
    static constexpr char LAYER_NAME[] = "LineAt.csb";

    // Null, logged, when "LineAt.csb" lacks a node the dialog needs.
    static LineAt* create();
    using BaseLayer::init;
    bool init() override;

    // Pops in (true) over 0.5 s, or away over 0.5 s and then removes itself; touches are blocked
    // 0.5 s and 0.7 s.
    void runAnimation(bool in);

private:
    eng::ui::ImageView* frame = nullptr;
    eng::ui::Button* closeButton = nullptr;
    eng::ui::ImageView* image = nullptr;
};
