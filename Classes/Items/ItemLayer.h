#pragma once

#include <functional>
#include <string>

#include "Manager/ItemManager.h"
#include "engine/ui/ImageView.h"

// Base of the items that act inside their close-up instead of only being looked at (the box, the
// screwdriver parts, the remote): the item's touch-enabled picture and the item it now stands for.
// Owned by the close-up's frame.
class ItemLayer : public eng::ui::ImageView {
public:
    // Pictures are not measured here, so every item widget takes the size of a close-up picture.
    static constexpr float PICTURE_SIZE = 480.0f;

    using eng::ui::ImageView::init;
    bool init() override;

    // On "ended" runs action, whatever GameManager::isTouch says (the items rely on the touch blocks
    // instead); replaces the widget's earlier callback.
    static void setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action);
    // Fades out over 0.5 s, shows texture and fades in over 0.5 s; 1 s after the call, callback runs,
    // the "greate" sound plays and taps come back. Every tap is ignored meanwhile.
    void changeTexture(const std::string& texture, std::function<void()> callback);

    // The item the widget stands for now: the close-up flies to its slot when it closes.
    ItemManager::ItemType getItemType() const { return itemType; }

protected:
    ItemManager::ItemType itemType = ItemManager::ItemType{0};
};
