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
    static bool shown(const ObjectLayer* view, const std::string& path);
    static int opacity(const ObjectLayer* view, const std::string& path);
    // The children of "front" among names that show; a missing one fails the test.
    static std::set<std::string> shownOf(const ObjectLayer* view, const std::vector<std::string>& names);
    // Some touch block swallows taps on the whole screen.
    static bool isBlocked();
    static bool inBar(ItemManager::ItemType item);
    template <class T>
    static bool topIs()
    {
        return dynamic_cast<T*>(top()) != nullptr;
    }
    // elapsedSeconds after the tap that started it: spent goes and given arrives with its close-up at
    // exchangeSeconds, while input stays ignored until ignoreSeconds (and the close-up's own short
    // block).
    static void expectExchange(ItemManager::ItemType spent, ItemManager::ItemType given, double elapsedSeconds,
                               double exchangeSeconds, double ignoreSeconds);
};

} // namespace game::test
