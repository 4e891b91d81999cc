#include "tests/game/ObjectLayers/LeftWall/LeftWallTest.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"

namespace game::test {
namespace {

// seconds either side of a moment that a check keeps clear of
constexpr double MARGIN = 0.05;
// seconds the close-up of a new item swallows taps after it opens
constexpr double CLOSE_UP_BLOCK_SECONDS = 0.3;

} // namespace

bool LeftWallTest::isBlocked()
{
    return blockerCount() > 0;
}

bool LeftWallTest::inBar(ItemManager::ItemType item)
{
    const std::vector<int> items = slotItems();
    return std::find(items.begin(), items.end(), item) != items.end();
}

void LeftWallTest::expectExchange(ItemManager::ItemType spent, ItemManager::ItemType given, double elapsedSeconds,
                                  double exchangeSeconds, double ignoreSeconds)
{
    advance(exchangeSeconds - MARGIN - elapsedSeconds);
    EXPECT_FALSE(isUsed(spent));
    EXPECT_FALSE(isGot(given));
    advance(2 * MARGIN);
    EXPECT_TRUE(isUsed(spent));
    EXPECT_TRUE(isGot(given));
    EXPECT_EQ(closeUps().size(), 1u);
    advance(ignoreSeconds - exchangeSeconds - 3 * MARGIN);
    EXPECT_TRUE(isBlocked()) << "input ignored for " << ignoreSeconds << " s";
    advance(std::max(ignoreSeconds, exchangeSeconds + CLOSE_UP_BLOCK_SECONDS) - ignoreSeconds + 2 * MARGIN);
    EXPECT_FALSE(isBlocked());
}

} // namespace game::test
