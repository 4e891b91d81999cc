#pragma once

#include <set>
#include <string>
#include <vector>

#include "Manager/ItemManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "tests/game/support/RoomViewTest.h"

namespace game::test {

// Fixture of the left wall's views: what a view shows, the touch blocks, the view on top, the bar, and
// the timed exchange of one item for another.
class LeftWallTest : public RoomViewTest {
protected:
    // Some touch block swallows taps on the whole screen.
    static bool isBlocked();
    static bool inBar(ItemManager::ItemType item);
    // elapsedSeconds after the tap that started it: spent goes and given arrives with its close-up at
    // exchangeSeconds, while input stays ignored until ignoreSeconds (and the close-up's own short
    // block).
    static void expectExchange(ItemManager::ItemType spent, ItemManager::ItemType given, double elapsedSeconds,
                               double exchangeSeconds, double ignoreSeconds);
};

} // namespace game::test
