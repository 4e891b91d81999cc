/*
 * Pins the text of names, paths and messages that the game uses as constants. The static_asserts
 * take samples from each included game header and fail the build, while the tests compare the
 * longer values at run time: the folder list, names composed from a number, and names that differ
 * from what they hold. Nothing is shared between the tests, and they need no set-up or order.
 */
#include <string>
#include <string_view>
#include <vector>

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
// Calling front() here requires the list itself to be a constant expression, not only the strings
// in it.
static_assert(std::string_view(Constants::SearchPath::LIST.front()) == "res");
// Spellings are compared letter by letter as the values stand, so tidying one in its header stops
// the build here.
static_assert(std::string_view(CsvConstants::Keys::Condition::IS_COMPLATE) == "isComplate");
static_assert(std::string_view(MessageConstants::FrameLayer::EN_ITEM_MAX) == "Item is full.");
static_assert(std::string_view(ObjectConstants::ObjectName::ACTION_) == "action_");
static_assert(std::string_view(SoundManager::fileName::GREATE) == "greate.mp3");
static_assert(std::string_view(DataManager::TOUCH_COUNT) == "touch");
static_assert(std::string_view(TimeManager::formatList::DEFALUT) == "%Y/%m/%d %H:%M:%S");

TEST(Constants, SearchPathListsThe38FoldersInOrder)
{
    // Earlier folders are searched first, so the order is part of the list.
    const std::vector<std::string> expected = {
        "res", "res/TitleScene", "res/TitleScene/Images", "res/GameScene", "res/GameScene/SettingLayer",
        "res/ClearScene", "res/ClearScene/Images", "res/GameScene/Images", "res/GameScene/Images/menu_icon/Buttons",
        "res/GameScene/Images/menu_icon/Labels", "res/GameScene/Images/number", "res/ObjectLayers",
        "res/ObjectLayers/Game", "res/ObjectLayers/Game/Images", "res/ObjectLayers/Bonus",
        "res/ObjectLayers/Bonus/Images", "res/ObjectLayers/Images", "res/ObjectLayers/View1",
        "res/ObjectLayers/View1/Images", "res/ObjectLayers/View2", "res/ObjectLayers/View2/Images",
        "res/ObjectLayers/View3", "res/ObjectLayers/View3/Images", "res/ObjectLayers/View4",
        "res/ObjectLayers/View4/Images", "res/ObjectLayers/View5", "res/ObjectLayers/View5/Images",
        "res/ObjectLayers/View6", "res/ObjectLayers/View6/Images", "res/ObjectLayers/Expansions",
        "res/ObjectLayers/Images/fusuma", "res/ObjectLayers/Bonus/Button", "res/Items", "res/Items/Images",
        "res/Images", "res/Sound", "res/Particle", "res/CsvData"};
    // Both sides become std::string before the comparison, so the entries are compared by their
    // text and in sequence; a missing, added or swapped folder fails.
    const auto& list = Constants::SearchPath::LIST;
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), expected);
}

TEST(Constants, ComposedNamesWritePlainDecimals)
{
    // No padding is added: 1 gives "item1" and 10 gives "item10", not "item01".
    EXPECT_EQ(Constants::ItemListLayer::ITEM(1), "item1");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(10), "item10");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(8), "number_8.png");
    // A negative number is neither clamped nor refused; its sign simply becomes part of the file
    // name.
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(-1), "number_-1.png");
}

TEST(Constants, NamesThatAreEasyToConfuse)
{
    // Compares the characters, not the pointers, so two separate constants holding the same text
    // would fail.
    EXPECT_STRNE(Constants::FrameLayer::FRAME, Constants::FrameLayer::IMAGE);
    EXPECT_STREQ(Constants::ClearScene::BACKGROUND, "clear_back");
    EXPECT_STREQ(Constants::ItemListLayer::IMAGE, "itemImage");
    // The constant's name and its value are spelled differently here and on the next line; the
    // file name is what has to stay.
    EXPECT_STREQ(SoundManager::fileName::SCWREW, "screw.m4a");
    EXPECT_STREQ(SoundManager::fileName::REMOCOM_ON, "remocon_powerBtn.m4a");
    // The apostrophes are U+2019.
    EXPECT_STREQ(MessageConstants::FrameLayer::EN_GINGER,
                 "Let\xE2\x80\x99s find the Rabbits!\n\nGo back to the title, and let\xE2\x80\x99s play!");
}

} // namespace
