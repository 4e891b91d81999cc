/*
 * Checks that the device layer remembers the last keep-screen-on request and lists the message
 * boxes in the order they were shown.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class DeviceTest : public test::EngineTest {};

TEST_F(DeviceTest, KeepsTheScreenRequestAndEachMessageBoxInOrder)
{
    EXPECT_FALSE(Device::isKeepScreenOn());
    Device::setKeepScreenOn(true);
    EXPECT_TRUE(Device::isKeepScreenOn());

    // The message comes first and the title second. A box with an empty message is kept like any
    // other.
    Device::showMessageBox("", "From Java");
    Device::showMessageBox("body", "title");
    const auto& boxes = Device::getMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "From Java");
    EXPECT_EQ(boxes[0].message, "");
    EXPECT_EQ(boxes[1].message, "body");
    EXPECT_EQ(boxes[1].title, "title");
}

} // namespace
} // namespace eng
