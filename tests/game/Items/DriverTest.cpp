/*
 * Checks how two parts of a screwdriver become one item. The pure rule in isOtherPart is run
 * through a table first, then a tap that the rule must refuse, then the join itself, started by a
 * direct call to join() and followed by stepping the clock. The results are read from the item's
 * picture and type, the effects played and the lines that the item manager logs.
 */
#include "Items/Driver.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Manager/ProgressManager.h"
#include "engine/base/Log.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;
using Type = ItemManager::ItemType;

class DriverTest : public OverlayTest {
protected:
    Driver* openPart(Type part)
    {
        // A failed EXPECT does not end the test, so the null check keeps addChild from getting a
        // null part. The caller still receives the null pointer and has to test it before use.
        Driver* driver = Driver::createWithItemType(part);
        EXPECT_NE(driver, nullptr);
        if (driver != nullptr) {
            driver->setPosition(320.0f, 568.0f);
            screen()->addChild(driver);
        }
        return driver;
    }
};

// Cases: every part with every other part and a stranger, before and after the clear.
TEST_F(DriverTest, OnlyTheTwoPartsOfTheCurrentHuntJoin)
{
    struct Case {
        Type part;
        Type selected;
        bool cleared;
        bool joins;
    };
    // The clear decides which pair counts: DRIVER_HANDLE with DRIVER_TOP joins while cleared is
    // false and is refused once it is true, and the bonus pair behaves the other way round. A part
    // never joins itself, nor a part of the other pair.
    const Case cases[] = {
        {ItemManager::DRIVER_HANDLE, ItemManager::DRIVER_TOP, false, true},
        {ItemManager::DRIVER_TOP, ItemManager::DRIVER_HANDLE, false, true},
        {ItemManager::DRIVER_HANDLE, ItemManager::DRIVER_HANDLE, false, false},
        {ItemManager::DRIVER_HANDLE, ItemManager::BONUS_DRIVER_TOP, false, false},
        {ItemManager::DRIVER_TOP, ItemManager::BOX, false, false},
        {ItemManager::DRIVER_TOP, Type{0}, false, false},
        {ItemManager::BONUS_DRIVER_TOP, ItemManager::BONUS_DRIVER_HANDLE, false, false},
        {ItemManager::BONUS_DRIVER_TOP, ItemManager::BONUS_DRIVER_HANDLE, true, true},
        {ItemManager::BONUS_DRIVER_HANDLE, ItemManager::BONUS_DRIVER_TOP, true, true},
        {ItemManager::DRIVER_HANDLE, ItemManager::DRIVER_TOP, true, false},
        {ItemManager::BONUS_DRIVER_HANDLE, ItemManager::DRIVER_TOP, true, false},
        {ItemManager::BONUS_DRIVER_TOP, ItemManager::BONUS_DRIVER_TOP, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << " with " << c.selected << (c.cleared ? " after" : " before")
                                        << " the clear");
        EXPECT_EQ(Driver::isOtherPart(c.part, c.selected, c.cleared), c.joins);
    }
}

TEST_F(DriverTest, TapWithoutTheOtherPartSelectedDoesNothing)
{
    Driver* driver = openPart(ItemManager::DRIVER_HANDLE);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->getTextureFile(), "Driver_handle.jpg");
    EXPECT_FALSE(driver->canRemove()) << "nothing is selected";
    tapNode(driver);
    // A join is over within 1.05 s, so after 2 s one started by mistake would show in the picture
    // and the item type.
    advance(2.0);
    EXPECT_EQ(driver->getTextureFile(), "Driver_handle.jpg");
    EXPECT_EQ(driver->getItemType(), ItemManager::DRIVER_HANDLE);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(logLinesWith("ItemManager::removeItem").empty());
}

// Cases: the game's parts before the clear, the bonus copies after it.
TEST_F(DriverTest, JoinedPartsAreBothSpentAndBecomeTheScrewdriver)
{
    struct Case {
        const char* name;
        Type part;
        bool cleared;
        const char* spentTop;
        const char* spentHandle;
        const char* got;
        Type joined;
    };
    const Case cases[] = {
        {"game", ItemManager::DRIVER_TOP, false, "removeItem(1011)", "removeItem(1010)", "addItem(1009)",
         ItemManager::DRIVER},
        {"bonus hunt", ItemManager::BONUS_DRIVER_HANDLE, true, "removeItem(1024)", "removeItem(1025)",
         "addItem(1023)", ItemManager::BONUS_DRIVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::clear();
        // Nothing in the loop takes the clear back, so the case that needs it has to come after
        // the one that must run without it.
        if (c.cleared)
            ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
        Driver* driver = openPart(c.part);
        driver->join();
        // At 0.75 s the picture is already the joined one, but the item type is still the part's
        // and taps are blocked. Both change by 1.05 s, when the join ends.
        advance(0.75);
        EXPECT_EQ(driver->getTextureFile(), "Driver.jpg");
        EXPECT_EQ(driver->getItemType(), c.part);
        EXPECT_FALSE(tapGetsThrough());
        advance(0.3);
        EXPECT_EQ(driver->getItemType(), c.joined);
        const size_t top = logIndexOf(c.spentTop);
        const size_t handle = logIndexOf(c.spentHandle);
        const size_t got = logIndexOf(c.got);
        // The chain top < handle < got < number of lines proves the order of the three log lines
        // and that each index lies inside the log.
        EXPECT_LT(top, handle);
        EXPECT_LT(handle, got);
        EXPECT_LT(got, eng::Log::lines().size());
        EXPECT_EQ(effects().back(), "greate.mp3");
        EXPECT_TRUE(tapGetsThrough());
        driver->removeFromParent();
    }
}

} // namespace
