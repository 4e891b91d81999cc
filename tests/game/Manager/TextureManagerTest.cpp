/*
 * Checks that the texture manager's preload finishes its loads in a later frame and counts each of
 * them once. Both tests set the tables or the search paths before they ask for the instance, then
 * step frames until the count is in.
 */
#include "Manager/TextureManager.h"

#include <gtest/gtest.h>

#include "Common/CsvData.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/support/GameTest.h"

namespace {

using game::test::GameTest;
using TextureManagerTest = GameTest;

TEST_F(TextureManagerTest, PreloadsEveryListedPictureAndTheSpriteSheetAndCountsTheCompletions)
{
    useFixtureTables("preload");  // a list of 30 pictures
    TextureManager* textures = TextureManager::getInstance();
    EXPECT_EQ(textures->getLoadedCount(), 0) << "loads complete in a later frame";
    frames(1);
    // The 30 listed pictures and the sprite sheet make 31.
    EXPECT_EQ(textures->getLoadedCount(), 31);
    EXPECT_TRUE(eng::Log::contains("31"));
    frames(5);
    EXPECT_EQ(textures->getLoadedCount(), 31) << "each load reports once";
    ASSERT_NE(textures->getFileList(), nullptr);
    EXPECT_EQ(textures->getFileList()->getCount(), 30) << "the list outlives the preload";
}

TEST_F(TextureManagerTest, MissingListPreloadsOnlyTheSpriteSheet)
{
    eng::FileUtils::getInstance().setSearchPaths({});  // the list is not found
    TextureManager* textures = TextureManager::getInstance();
    frames(1);
    // Without a list only the sprite sheet is left: 0 + 1.
    EXPECT_EQ(textures->getLoadedCount(), 1);
}

} // namespace
