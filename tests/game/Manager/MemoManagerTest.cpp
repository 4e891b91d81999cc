#include "Manager/MemoManager.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "engine/base/Log.h"
#include "tests/game/support/ScreenTest.h"

namespace {

using game::test::ScreenTest;
using MemoManagerTest = ScreenTest;

TEST_F(MemoManagerTest, ShowDoesNothingUntilEnabled)
{
    runTitle();
    const size_t children = screen()->getChildrenCount();
    MemoManager* memo = MemoManager::getInstance();
    EXPECT_FALSE(memo->enabled);
    memo->show();
    EXPECT_EQ(screen()->getChildrenCount(), children);
    EXPECT_FALSE(eng::Log::contains("MemoManager"));

    memo->enabled = true;
    memo->show();
    EXPECT_EQ(screen()->getChildrenCount(), children);
    EXPECT_TRUE(eng::Log::contains("MemoManager::show: the memo pad is not part of this build"));
}

TEST_F(MemoManagerTest, ManagerOutlivesTheFrameItWasMadeIn)
{
    MemoManager* memo = MemoManager::getInstance();
    frames(2);
    EXPECT_EQ(memo->getReferenceCount(), 1u);
    EXPECT_EQ(memo->getParent(), nullptr);
}

} // namespace
