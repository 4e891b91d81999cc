#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Common/Common.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Models/Item.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "Scenes/BonusListLayer.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/support/GameTest.h"

// The packaged hint tables against the game played in the orders a player may take: at every step the
// hint is that step's.
namespace {

const std::vector<std::string> TABLES{"Hint.csv", "Hint_English.csv", "Hint_Korea.csv"};

// The state is changed in memory only: the selection reads the tables there, and saving every step
// would only slow the walk.
void got(ItemManager::ItemType item)
{
    ItemManager::getInstance()->getItem(item)->obtainItem();
}

void spend(ItemManager::ItemType item)
{
    Item* record = ItemManager::getInstance()->getItem(item);
    record->obtainItem();
    record->use();
}

void complete(ProgressManager::ConditionType condition)
{
    ProgressManager::getInstance()->getCondition(condition)->complate();
}

// A panel solved and the view below it opened what it locked.
void solve(ProgressManager::ConditionType solved, ProgressManager::ConditionType opened)
{
    complete(solved);
    complete(opened);
}

void bonusPiece(int piece)
{
    got(static_cast<ItemManager::ItemType>(piece));
}

void setStation(const std::vector<int>& code)
{
    StationInput::currentPasswords = code;
}

// One step of play: the hint it needs, then what the player does.
struct Step {
    int hint;
    std::function<void()> play;
};
using Steps = std::vector<Step>;

// The two hints of the green train's call: the one that sends the player to the welcome board on the
// forklift's fork, which opens only until the forklift's panel is solved, and the one that gives the
// board's code for when it cannot be read (the station's steps route to this one).
constexpr int HINT_READ_THE_WELCOME_BOARD = 3074;
constexpr int HINT_CALL_GREEN_TRAIN = 3038;

// From a fresh game to the pool set up: everything before the station.
const Steps& toTheStation()
{
    static const Steps steps{
        {3001, [] { solve(ProgressManager::DOOR_DRAWER_INPUT_TOP_SOLVED, ProgressManager::DOOR_DRAWER_TOP_OPENED); }},
        {3002, [] { got(ItemManager::SCISSORS); }},
        {3003, [] { spend(ItemManager::SCISSORS); }},
        {3004, [] { solve(ProgressManager::SHARK_DRAWER_INPUT_TOP_SOLVED, ProgressManager::SHARK_DRAWER_TOP_OPENED); }},
        {3005, [] { got(ItemManager::REMOCON); }},
        {3006,
         [] { solve(ProgressManager::ANEMONE_DRAWER_INPUT_CENTER_SOLVED, ProgressManager::ANEMONE_DRAWER_CENTER_OPENED); }},
        {3007, [] { got(ItemManager::BATTERY); }},
        {3008, [] { spend(ItemManager::BATTERY); }},
        {3009, [] { spend(ItemManager::REMOCON); }},
        {3010, [] { solve(ProgressManager::DOOR_DRAWER_INPUT_CENTER_SOLVED, ProgressManager::DOOR_DRAWER_CENTER_OPENED); }},
        {3011, [] { got(ItemManager::MATCH); }},
        {3012, [] { spend(ItemManager::MATCH); }},
        {3021, [] { solve(ProgressManager::REFRIGERATOR_INPUT_TOP_SOLVED, ProgressManager::REFRIGERATOR_TOP_OPENED); }},
        {3013, [] { got(ItemManager::BUCKET); }},
        {3014,
         [] { solve(ProgressManager::REFRIGERATOR_INPUT_BOTTOM_SOLVED, ProgressManager::REFRIGERATOR_BOTTOM_OPENED); }},
        {3015, [] { got(ItemManager::AIR_PUMP); }},
        {3019, [] { spend(ItemManager::AIR_PUMP); }},
    };
    return steps;
}

Step callTheGreenTrain(int hint)
{
    return {hint, [] {
                setStation(StationInput::GREEN);
                complete(ProgressManager::GREEN_TRAIN_CALLED);
            }};
}

// The green train called: its panel, the binoculars, and the sand and the drawer they open.
const Steps& greenTrain()
{
    // The green code with the last dial turned once more: no train at the platform.
    static const std::vector<int> greenTurnedOn{1, 2, 1, 6};
    static const Steps steps{
        // A restart empties the platform: the green train must be called again.
        {3039, [] { setStation(StationInput::DEFAULT_PASSWORDS); }},
        {HINT_CALL_GREEN_TRAIN, [] { setStation(StationInput::GREEN); }},
        {3039, [] { solve(ProgressManager::TRAIN_INPUT_GREEN_SOLVED, ProgressManager::GREEN_TRAIN_OPENED); }},
        {3040, [] { got(ItemManager::BINOCULARS); }},
        // The green train still hides the sand.
        {3042, [] { setStation(greenTurnedOn); }},
        {3041,
         [] {
             solve(ProgressManager::ANEMONE_DRAWER_INPUT_TOP_SOLVED, ProgressManager::ANEMONE_DRAWER_TOP_OPENED);
             spend(ItemManager::BINOCULARS);
         }},
        {3020, [] { got(ItemManager::DRIVER_TOP); }},
    };
    return steps;
}

// The blue train called and opened, and the fish it lets out read on the forklift's panel.
const Steps& blueTrainAndForklift()
{
    static const Steps steps{
        {3016,
         [] {
             setStation(StationInput::BLUE);
             complete(ProgressManager::BLUE_TRAIN_CALLED);
         }},
        {3017, [] { setStation(StationInput::DEFAULT_PASSWORDS); }},
        {3016, [] { setStation(StationInput::BLUE); }},
        {3017, [] { solve(ProgressManager::TRAIN_INPUT_BLUE_SOLVED, ProgressManager::BLUE_TRAIN_OPENED); }},
        {3018, [] { solve(ProgressManager::FORKLIFT_INPUT_SOLVED, ProgressManager::FORKLIFT_DOOR_OPENED); }},
    };
    return steps;
}

// From the castle's way in to the end of the bonus hunt.
const Steps& castleToTheEnd()
{
    static const Steps steps{
        {3022, [] { solve(ProgressManager::SHARK_DRAWER_INPUT_CENTER_SOLVED, ProgressManager::SHARK_DRAWER_CENTER_OPENED); }},
        {3023, [] { got(ItemManager::BANDAGE); }},
        {3024, [] { spend(ItemManager::BANDAGE); }},
        {3025, [] { got(ItemManager::SPEAR); }},
        {3026,
         [] {
             spend(ItemManager::SPEAR);
             got(ItemManager::COTTON_CANDY);
         }},
        {3027, [] { solve(ProgressManager::SHARK_DRAWER_INPUT_BOTTOM_SOLVED, ProgressManager::SHARK_DRAWER_BOTTOM_OPENED); }},
        {3028, [] { got(ItemManager::CHILI_PEPPER); }},
        {3029, [] { spend(ItemManager::CHILI_PEPPER); }},
        {3067,
         [] {
             spend(ItemManager::COTTON_CANDY);
             got(ItemManager::SHOVEL);
         }},
        {3030,
         [] {
             spend(ItemManager::SHOVEL);
             got(ItemManager::BOX);
         }},
        {3031,
         [] {
             spend(ItemManager::BOX);
             got(ItemManager::ANCHOR_2);
         }},
        {3044, [] { spend(ItemManager::ANCHOR_2); }},
        {3032,
         [] { solve(ProgressManager::ANEMONE_DRAWER_INPUT_BOTTOM_SOLVED, ProgressManager::ANEMONE_DRAWER_BOTTOM_OPENED); }},
        {3033, [] { got(ItemManager::FAUCET_LEVER); }},
        {3034, [] { spend(ItemManager::FAUCET_LEVER); }},
        {3035,
         [] {
             spend(ItemManager::BUCKET);
             got(ItemManager::BUCKET_WITH_WATER);
         }},
        {3036, [] { spend(ItemManager::BUCKET_WITH_WATER); }},
        {3037, [] { complete(ProgressManager::POOL_ANIMAL_APPEARED); }},
        {3043, [] { got(ItemManager::ANCHOR_1); }},
        {3045, [] { spend(ItemManager::ANCHOR_1); }},
        {3046, [] { got(ItemManager::DRIVER_HANDLE); }},
        {3047,
         [] {
             spend(ItemManager::DRIVER_TOP);
             spend(ItemManager::DRIVER_HANDLE);
             got(ItemManager::DRIVER);
         }},
        {3048, [] { spend(ItemManager::DRIVER); }},
        {3049, [] { got(ItemManager::BRIDE); }},
        {3050, [] { spend(ItemManager::BRIDE); }},
        {3051, [] { solve(ProgressManager::DOOR_DRAWER_INPUT_BOTTOM_SOLVED, ProgressManager::DOOR_DRAWER_BOTTOM_OPENED); }},
        {3052, [] { got(ItemManager::BOOK); }},
        {3053,
         [] {
             spend(ItemManager::BOOK);
             complete(ProgressManager::CASTLE_MOVIE_SHOWN);
         }},
        {3054, [] { solve(ProgressManager::GAS_STATION_INPUT_SOLVED, ProgressManager::SUBMARINE_LEFT); }},
        {3055, [] { solve(ProgressManager::DOOR_INPUT_SOLVED, ProgressManager::DOOR_OPENED); }},
        // The ending and the clear screen, which starts the bonus hunt.
        {3056,
         [] {
             complete(ProgressManager::GAME_CLEAR);
             ProgressManager::getInstance()->resetGingerBread();
         }},
        {3061, [] { got(ItemManager::BONUS_DRIVER_TOP); }},
        {3062, [] { bonusPiece(BonusListLayer::WHALE_ON_TV); }},
        {3063, [] { bonusPiece(BonusListLayer::CEILING_HOLE); }},
        {3064, [] { bonusPiece(BonusListLayer::BRIDE_AND_GROOM); }},
        {3060, [] { got(ItemManager::BONUS_DRIVER_HANDLE); }},
        {3065,
         [] {
             spend(ItemManager::BONUS_DRIVER_TOP);
             spend(ItemManager::BONUS_DRIVER_HANDLE);
             got(ItemManager::BONUS_DRIVER);
         }},
        {3066, [] { got(ItemManager::BONUS_SHOVEL); }},
        {3069, [] { got(ItemManager::BONUS_MATCH); }},
        {3071,
         [] {
             spend(ItemManager::BONUS_DRIVER);
             bonusPiece(BonusListLayer::SUBMARINE);
         }},
        {3068,
         [] {
             spend(ItemManager::BONUS_SHOVEL);
             bonusPiece(BonusListLayer::TREASURE_BOX);
         }},
        {3072, [] { bonusPiece(BonusListLayer::SHARK_ACTION); }},
        {3073, [] { bonusPiece(BonusListLayer::WHALE_SHARK); }},
        // The hunt's reset emptied the platform: the blue train is called first.
        {3016, [] { setStation(StationInput::BLUE); }},
        {3070, [] { bonusPiece(BonusListLayer::BLUE_TRAIN); }},
        // Every hint is behind the player: the last row stays.
        {3070, [] {}},
    };
    return steps;
}

Steps joined(std::initializer_list<Steps> parts)
{
    Steps steps;
    for (const Steps& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// The same play with one hint at every step: the player goes ahead of the hint, which stays.
Steps underHint(int hint, Steps steps)
{
    for (Step& step : steps)
        step.hint = hint;
    return steps;
}

// An order in which a player may go through the game.
struct Order {
    std::string name;
    Steps steps;
};

const std::vector<Order>& orders()
{
    static const std::vector<Order> all{
        {"HintsInTheirOrder", joined({toTheStation(), {callTheGreenTrain(HINT_READ_THE_WELCOME_BOARD)}, greenTrain(),
                                      blueTrainAndForklift(), castleToTheEnd()})},
        // The blue train and the forklift's panel before the green train: until the panel is solved the
        // hint still sends the player to the welcome board, which opens; after it the board is shut, and
        // the call of the green train gives the board's code.
        {"ForkliftBeforeTheGreenTrain",
         joined({toTheStation(), underHint(HINT_READ_THE_WELCOME_BOARD, blueTrainAndForklift()),
                 {callTheGreenTrain(HINT_CALL_GREEN_TRAIN)}, greenTrain(), castleToTheEnd()})},
    };
    return all;
}

std::string languageName(eng::LanguageType language)
{
    switch (language) {
    case eng::LanguageType::JAPANESE:
        return "Japanese";
    case eng::LanguageType::KOREAN:
        return "Korean";
    default:
        return "English";
    }
}

class HintTablesTest : public game::test::GameTest {
protected:
    // The packaged table's lines, header first; none when it cannot be read.
    static std::vector<std::string> packagedLines(const std::string& table)
    {
        const std::optional<std::string> text = eng::FileUtils::getInstance().readFile(table);
        return text ? Vantor::Common::splitString(*text, "\n") : std::vector<std::string>{};
    }
};

// The device languages of the three tables: every language but Japanese and Korean reads the English
// one.
const auto LANGUAGES =
    testing::Values(eng::LanguageType::JAPANESE, eng::LanguageType::FRENCH, eng::LanguageType::KOREAN);

// Cases: each table in each order of play.
class HintWalkTest : public HintTablesTest,
                     public testing::WithParamInterface<std::tuple<eng::LanguageType, size_t>> {};

TEST_P(HintWalkTest, EachStepOfTheGameSelectsItsOwnHint)
{
    eng::Application::setCurrentLanguage(std::get<0>(GetParam()));
    const Steps& steps = orders().at(std::get<1>(GetParam())).steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", hint " + std::to_string(steps[i].hint));
        const Hint* hint = ProgressManager::getInstance()->getHint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getHintId(), steps[i].hint);
        EXPECT_FALSE(hint->getHintText().empty());
        steps[i].play();
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, HintWalkTest, testing::Combine(LANGUAGES, testing::Range<size_t>(0, orders().size())),
                         [](const testing::TestParamInfo<HintWalkTest::ParamType>& test) {
                             return languageName(std::get<0>(test.param)) + "_" +
                                    orders().at(std::get<1>(test.param)).name;
                         });

class HintTextTest : public HintTablesTest, public testing::WithParamInterface<eng::LanguageType> {};

// Once the forklift's panel is solved the welcome board cannot be read again, and nothing else shows the
// green train's code: the hint that comes up then must give it, as the station takes it.
TEST_P(HintTextTest, TheGreenTrainsCallGivesTheCodeOfTheWelcomeBoard)
{
    eng::Application::setCurrentLanguage(GetParam());
    std::string code;
    for (const int digit : StationInput::GREEN)
        code += (code.empty() ? "" : " ") + std::to_string(digit);
    const Hint* hint = Hint::createWithId(std::to_string(HINT_CALL_GREEN_TRAIN));
    ASSERT_NE(hint, nullptr);
    EXPECT_THAT(hint->getHintText(), testing::HasSubstr(code));
}

INSTANTIATE_TEST_SUITE_P(Languages, HintTextTest, LANGUAGES,
                         [](const testing::TestParamInfo<eng::LanguageType>& test) {
                             return languageName(test.param);
                         });

TEST_F(HintTablesTest, TheThreeTablesHoldTheSameWellFormedRowsInTheSameOrder)
{
    const std::vector<std::string> english = packagedLines("Hint_English.csv");
    ASSERT_GT(english.size(), 1u);
    for (const std::string& table : TABLES) {
        SCOPED_TRACE(table);
        const std::vector<std::string> lines = packagedLines(table);
        ASSERT_EQ(lines.size(), english.size());
        EXPECT_EQ(lines.front(), "id,text,conditionId,conditionKey,isOpen");
        for (size_t i = 1; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            // A comma inside a text would shift every later cell of the row.
            const std::vector<std::string> cells = Vantor::Common::splitString(lines[i], ",");
            const std::vector<std::string> englishCells = Vantor::Common::splitString(english[i], ",");
            ASSERT_EQ(cells.size(), 5u);
            EXPECT_EQ(cells[0], englishCells[0]) << "the same id in every language";
            EXPECT_GE(Vantor::Common::stoi(cells[0]), 3000);
            EXPECT_EQ(cells[2], englishCells[2]);
            EXPECT_EQ(cells[3], englishCells[3]);
            const std::vector<std::string> ids = Vantor::Common::splitString(cells[2], "|");
            const std::vector<std::string> keys = Vantor::Common::splitString(cells[3], "|");
            ASSERT_EQ(ids.size(), keys.size());
            for (size_t pair = 0; pair < ids.size(); ++pair) {
                const int id = Vantor::Common::stoi(ids[pair]);
                EXPECT_GE(id, 1001);
                if (id < 2000) {
                    EXPECT_TRUE(keys[pair] == "isGet" || keys[pair] == "isUse") << keys[pair];
                }
            }
            EXPECT_EQ(cells[4], "0") << "a fresh game has opened no hint";
        }
    }
}

} // namespace
