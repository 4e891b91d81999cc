#pragma once

#include <array>
#include <vector>

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

// The refrigerator on the back wall: two doors, each locked by a panel of its own and unlocked for
// good once that panel is solved, with the bucket behind the top door and the air pump behind the
// bottom one; a colour strip that repeats the bottom panel's entry; a small television, the treasure
// box and a mannequin, each opening its close-up. Whether a door stands open belongs to the view:
// every new refrigerator view shows both shut. Owned by the game scene's view stack.
class Refrigerator : public ObjectLayer {
public:
    static constexpr char LAYER_NAME[] = "Refrigerator.csb";

    static Refrigerator* create();
    using ObjectLayer::init;
    // False, logged, when the layout lacks "front" or a door ("open1", "open2").
    bool init() override;
    // The box, the television, the bonus marker and the colour strip from the saved state, and the
    // first opening of a door whose panel has just been solved.
    void loadLayer() override;

    // Door 1 is the top door, any other value the bottom one. Opening shows that door's item (while it
    // is not got) and hides the other door's.
    void open(int door);
    using ObjectLayer::close;
    void close(int door);

private:
    // One door: its picture and tap zone (opacity 0 shut, 255 open), the item spot behind it, its
    // panel's solved condition and its own opened condition, and its panel.
    struct Door {
        eng::ui::Widget* picture = nullptr;
        eng::ui::Widget* item = nullptr;
        ProgressManager::ConditionType solved{};
        ProgressManager::ConditionType opened{};
        ItemManager::ItemType itemType{};
        ViewFactory createPanel = nullptr;
    };

    void tapDoor(int door);
    Door& doorAt(int door);
    void showItem(const Door& door, bool shown) const;

    std::array<Door, 2> doors;
    eng::ui::Widget* boxButton = nullptr;
    eng::ui::Widget* tvPicture = nullptr;
    eng::ui::Widget* matchPicture = nullptr;
    eng::ui::Widget* bonusMarker = nullptr;
    // the colour strip "1" to "4", one cell per entry of the bottom panel; a cell the layout lacks is
    // null
    std::vector<eng::ui::Widget*> strip;
};
