#pragma once

#include "Common/BaseLayer.h"

namespace eng::ui {
class ImageView;
}

// The counter of the bonus hunt in the game scene's header, shown once the game has been cleared, and
// the one way in which a bonus piece is collected; the eighth piece leads to the clear screen. Owned by
// the header it is added to.
class BonusListLayer : public BaseLayer {
public:
    // The bonus pieces, each equal to its item id.
    enum LocationType : int {
        TREASURE_BOX = 1101,
        SHARK_ACTION = 1102,
        CEILING_HOLE = 1103,
        SUBMARINE = 1104,
        BLUE_TRAIN = 1105,
        WHALE_SHARK = 1106,
        BRIDE_AND_GROOM = 1107,
        WHALE_ON_TV = 1108,
    };

    // Null, logged, when the base layer cannot be made or "BonusListLayer.csb" lacks a node it needs.
    static BonusListLayer* create();
    using BaseLayer::init;
    bool init() override;

    // Pieces found so far, read afresh from the item table.
    static int getGingerCount();
    // Marks the piece got and spent, saves, shows the new count and the piece's close-up with the
    // item-get sound; exactly the eighth piece ends the hunt.
    void addGinger(LocationType location);
    // The end of the hunt: 2 s without input while the music fades, play time and taps saved, and the
    // fade to the clear screen 1 s later. The game scene also calls it when it starts with a hunt that
    // was left complete.
    void endHunt();

    int getMaxGingerCount() const { return maxGingerCount; }

private:
    void showCount(int count);

    int maxGingerCount = 8;
    eng::ui::ImageView* countImage = nullptr;
};
