#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"

namespace {

// Every constant is fixed at compile time, so no static initialiser can see it unbuilt; these lines
// stop compiling if one turns into an object built at load time.
static_assert(std::string_view(Constants::GameScene::NAME) == "GameScene.csb");
static_assert(std::string_view(Constants::SearchPath::LIST.front()) == "res");
static_assert(std::string_view(CsvConstants::Keys::Condition::IS_COMPLATE) == "isComplate");
static_assert(std::string_view(MessageConstants::FrameLayer::EN_ITEM_MAX) == "Item is full.");
static_assert(std::string_view(ObjectConstants::ObjectName::ACTION_) == "action_");
static_assert(std::string_view(SoundManager::fileName::GREATE) == "greate.mp3");
static_assert(std::string_view(DataManager::TOUCH_COUNT) == "touch");
static_assert(std::string_view(TimeManager::formatList::DEFALUT) == "%Y/%m/%d %H:%M:%S");

TEST(Constants, SearchPathListsThe38FoldersOnceEach)
{
    const auto& list = Constants::SearchPath::LIST;
    ASSERT_EQ(list.size(), 38U);
    EXPECT_STREQ(list.front(), "res");
    EXPECT_STREQ(list.back(), "res/CsvData");
    EXPECT_STREQ(list[11], "res/ObjectLayers");
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
}

TEST(Constants, ComposedNamesWritePlainDecimals)
{
    EXPECT_EQ(Constants::ItemListLayer::ITEM(1), "item1");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(10), "item10");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(8), "number_8.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(-1), "number_-1.png");
}

TEST(Constants, NamesThatAreEasyToConfuse)
{
    EXPECT_STRNE(Constants::FrameLayer::FRAME, Constants::FrameLayer::IMAGE);
    EXPECT_STREQ(Constants::ClearScene::BACKGROUND, "clear_back");
    EXPECT_STREQ(Constants::ItemListLayer::IMAGE, "itemImage");
    EXPECT_STREQ(SoundManager::fileName::SCWREW, "screw.m4a");
    EXPECT_STREQ(SoundManager::fileName::REMOCOM_ON, "remocon_powerBtn.m4a");
    // The apostrophes are U+2019.
    EXPECT_STREQ(MessageConstants::FrameLayer::EN_GINGER,
                 "Let\xE2\x80\x99s find the Rabbits!\n\nGo back to the title, and let\xE2\x80\x99s play!");
}

} // namespace
