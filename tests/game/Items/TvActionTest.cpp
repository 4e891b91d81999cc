#include "Items/TvAction.h"

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "engine/base/Log.h"
#include "tests/game/support/OverlayTest.h"

namespace {

using game::test::OverlayTest;
using TvActionTest = OverlayTest;

TEST_F(TvActionTest, FadesInPopsTheScreenRefreshesTheViewAndLeaves)
{
    TvAction* tv = TvAction::create();
    ASSERT_NE(tv, nullptr);
    screen()->addChild(tv);
    tv->retain();
    eng::Node* root = tv->getChildByName("TvAction");
    eng::Node* picture = root->getChildByName("tv");
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_FALSE(tapGetsThrough());

    advance(0.5);
    EXPECT_NEAR(root->getOpacity(), 127, 15);
    advance(0.95);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f) << "the screen pops after 1.5 s";
    advance(0.2);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.1f);

    advance(2.3);  // 3.95 s
    EXPECT_TRUE(logLinesWith("GameScene::loadObjectLayers is due").empty());
    advance(0.1);
    EXPECT_EQ(logLinesWith("GameScene::loadObjectLayers is due").size(), 1u);
    advance(0.5);
    EXPECT_NEAR(root->getOpacity(), 127, 15);
    EXPECT_EQ(tv->getParent(), screen());
    EXPECT_FALSE(tapGetsThrough());
    advance(0.55);
    EXPECT_EQ(tv->getParent(), nullptr);
    EXPECT_TRUE(tapGetsThrough());
    tv->release();
}

TEST_F(TvActionTest, BrokenLayoutGivesNoOverlayAndLeavesTapsAlone)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(TvAction::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("TvAction.csb: no node \"tv\""));
    EXPECT_TRUE(tapGetsThrough());
}

} // namespace
