/*
 * Checks that the memo pad opens on the current screen only once enabled is set, and that later
 * calls bring back the same pad instead of stacking a new one. Without a screen the call only
 * logs.
 */
#include "Manager/MemoManager.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Scenes/MemoLayer.h"
#include "engine/base/Log.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;
using MemoManagerTest = ScreenTest;

TEST_F(MemoManagerTest, ShowOpensOnePadPerScreenOnceEnabled)
{
    runTitle();
    const size_t children = screen()->getChildrenCount();
    MemoManager* memo = MemoManager::getInstance();
    EXPECT_FALSE(memo->enabled);
    memo->show();
    EXPECT_EQ(screen()->getChildrenCount(), children);

    memo->enabled = true;
    memo->show();
    ASSERT_EQ(screen()->getChildrenCount(), children + 2) << "the pad and the touch block of its slide";
    auto* pad = screen()->getChildByName<MemoLayer*>("MemoLayer");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getLocalZOrder(), 200);
    advance(0.5);
    // The half second before this lets the slide in finish; the one after it covers the slide out.
    pad->close();
    advance(0.5);
    // Closing hides the pad but leaves it a child of the screen, where the next show finds it.
    ASSERT_FALSE(pad->isVisible());
    memo->show();
    EXPECT_TRUE(pad->isVisible()) << "the same pad slides in again";
    int pads = 0;
    for (const eng::Node* child : screen()->getChildren())
        pads += child->getName() == "MemoLayer" ? 1 : 0;
    EXPECT_EQ(pads, 1);
}

TEST_F(MemoManagerTest, ShowWithoutAScreenIsLoggedAndDoesNothing)
{
    MemoManager* memo = MemoManager::getInstance();
    memo->enabled = true;
    memo->show();
    EXPECT_TRUE(eng::Log::contains("MemoManager::show: no screen layer to open the memo pad on"));
}

TEST_F(MemoManagerTest, ManagerOutlivesTheFrameItWasMadeIn)
{
    MemoManager* memo = MemoManager::getInstance();
    frames(2);
    // One reference must remain after two frames, or the manager would have been freed with the
    // frame's temporary objects.
    EXPECT_EQ(memo->getReferenceCount(), 1u);
    EXPECT_EQ(memo->getParent(), nullptr);
}

} // namespace
