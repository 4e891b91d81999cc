/*
 * Keeps the condition records, picks the hint to show next and puts saved flags and live panel
 * entries back to their starting values. getHint walks the hint table, drops rows through
 * isObsolete and pairHolds, and lets routeStationHint swap the survivor for a station step.
 * Progress lives in two places: flags in the CSV tables, which saveAll writes out, and static
 * entries in the panel classes, which the resets assign directly. A reset has to handle both, and
 * a change to a flag has to be followed by saveAll.
 */
#include "Manager/ProgressManager.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/Scene.h"
#include "Constants/CsvConstants.h"
#include "Items/Box.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Models/Item.h"
#include "ObjectLayers/BackWall/DoorDrawerInputBottom.h"
#include "ObjectLayers/BackWall/DoorDrawerInputCenter.h"
#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"
#include "ObjectLayers/BackWall/DoorInput.h"
#include "ObjectLayers/BackWall/GasStationInput.h"
#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"
#include "ObjectLayers/BackWall/Submarine.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputTop.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/TrainInputGreen.h"
#include "ObjectLayers/RightWall/ForkliftInput.h"
#include "ObjectLayers/RightWall/SharkDrawerInputCenter.h"
#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"
#include "Scenes/HintViewLayer.h"
#include "engine/base/Log.h"

namespace {

// Ids below 2000 name items, ids up to 2999 conditions, higher ids hints.
constexpr int FIRST_CONDITION_ID = 2000;
constexpr int LAST_CONDITION_ID = 2999;

// The station steps of the hint tables.
constexpr int HINT_CALL_GREEN_TRAIN = 3038;
constexpr int HINT_GREEN_TRAIN_PANEL = 3039;
constexpr int HINT_GREEN_TRAIN_BINOCULARS = 3040;
constexpr int HINT_CALL_BLUE_TRAIN = 3016;
constexpr int HINT_BLUE_TRAIN_PANEL = 3017;
constexpr int HINT_BLUE_TRAIN_OPEN = 3070;
constexpr int HINT_SAND = 3041;
constexpr int HINT_SEND_TRAIN_AWAY = 3042;

constexpr int HINT_DIALOG_Z_ORDER = 120;

// Rows above these ids belong to the bonus hunt.
constexpr int LAST_GAME_ITEM_ID = 1100;
// The bound is exclusive for the bonus reset: condition 2100 is kept and 2101 is cleared.
constexpr int LAST_GAME_CONDITION_ID = 2100;
// The second screwdriver, its parts, the second shovel and the second match.
constexpr int FIRST_BONUS_COPY_ID = 1023;
constexpr int LAST_BONUS_COPY_ID = 1027;

// Passed to clearColumn by the new game reset, where no row is spared.
bool anyRow(int)
{
    return true;
}

// Sets the column key to "0" in every row whose id passes the test.
template <class Test>
void clearColumn(CsvData* table, const char* key, Test test)
{
    // A table that could not be read is passed over, so the resets can go on with the others.
    if (table == nullptr)
        return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (test(Vantor::Common::stoi(id)))
            table->setValue(id, key, "0");
    }
}

} // namespace

ProgressManager* ProgressManager::obj = nullptr;

ProgressManager* ProgressManager::getInstance()
{
    if (obj == nullptr)
        obj = create();
    return obj;
}

void ProgressManager::destroyInstance()
{
    if (obj != nullptr)
        obj->release();
    obj = nullptr;
}

ProgressManager* ProgressManager::create()
{
    // The reference made by new belongs to obj and is released in destroyInstance. After a failed
    // init nothing else holds the object, so it is deleted directly.
    auto* manager = new ProgressManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    return manager;
}

bool ProgressManager::init()
{
    if (!Node::init())
        return false;
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION);
    if (table == nullptr)
        return false;
    // Table order matters, since getCondition computes a position from the id. A row without a
    // record shifts the ones after it, and the id check there catches that.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (Condition* condition = Condition::createWithId(id))
            conditions.pushBack(condition);
    }
    return true;
}

Condition* ProgressManager::getCondition(ConditionType type) const
{
    // DOOR_INPUT_SOLVED gives 2005 - 2001 = 4, the fifth row. A smaller id gives a negative index
    // and takes the fallback below.
    const long index = static_cast<long>(type) - TUTORIAL_DONE;
    if (index >= 0 && static_cast<size_t>(index) < conditions.size()) {
        Condition* condition = conditions.at(static_cast<size_t>(index));
        if (condition->getConditionId() == type)
            return condition;
    }
    eng::log("ProgressManager::getCondition: %s has no row %d in place (%zu rows)", CsvConstants::FileName::CONDITION,
             static_cast<int>(type), conditions.size());
    return Condition::createWithId(Vantor::Common::to_string(static_cast<int>(type)));
}

void ProgressManager::complateCondition(ConditionType type)
{
    if (Condition* condition = getCondition(type))
        condition->complate();
    // Runs even when no record was found, so changes still pending in other tables are written as
    // well.
    CsvManager::getInstance()->saveAll();
}

// The order of the rows is the order in which hints are offered, because the first row that is not
// obsolete wins. Moving a row in the table therefore changes what the player is told next.
Hint* ProgressManager::getHint() const
{
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT);
    if (table == nullptr)
        return nullptr;
    if (table->getCount() == 0) {
        eng::log("ProgressManager::getHint: %s has no hint rows", table->getFileName().c_str());
        return nullptr;
    }
    Hint* last = nullptr;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        Hint* hint = Hint::createWithId(id);
        // A row that yields no record can be neither the choice nor the fallback.
        if (hint == nullptr)
            continue;
        if (!isObsolete(hint))
            return routeStationHint(hint);
        last = hint;
    }
    // The fallback skips the station routing. It is null when not one row yielded a record.
    return last;
}

// These four values cover what the selection depends on: pairHolds reads item, condition and hint
// flags, and routeStationHint reads the station code. If the selection starts to read something
// else, it must be added here, or a kept hint would go stale.
ProgressManager::HintInputs ProgressManager::getHintInputs()
{
    CsvManager* csv = CsvManager::getInstance();
    const auto revisionOf = [csv](const char* name) {
        const CsvData* table = csv->getCsvData(name);
        return table != nullptr ? table->getRevision() : 0UL;
    };
    return {revisionOf(CsvConstants::FileName::HINT), revisionOf(CsvConstants::FileName::ITEM),
            revisionOf(CsvConstants::FileName::CONDITION), StationInput::currentPasswords};
}

void ProgressManager::provideIncentive()
{
    // The hint is fetched once and used throughout. Opening it can fulfil a pair that names a hint
    // id, so a second getHint could return a different row from the one being opened.
    Hint* hint = getHint();
    if (hint == nullptr)
        return;
    hint->releaseHint();
    Vantor::Scene* screen = SceneManager::getInstance()->getCurrentLayer();
    if (screen == nullptr)
        eng::log("ProgressManager::provideIncentive: no screen layer to show hint %d on", hint->getHintId());
    else if (HintViewLayer* dialog = HintViewLayer::create(hint))
        screen->addChild(dialog, HINT_DIALOG_Z_ORDER);
    // The hint has been opened by now even if there was no screen for the dialog, so the save does
    // not depend on the dialog.
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetAllData()
{
    DataManager* data = DataManager::getInstance();
    data->saveTime(0);
    data->saveTouchCount(0);
    // These entries are held outside the tables, so clearing the columns below would not touch
    // them.
    resetInputLists();

    CsvManager* csv = CsvManager::getInstance();
    CsvData* hints = csv->getCsvData(CsvConstants::FileName::HINT);
    CsvData* items = csv->getCsvData(CsvConstants::FileName::ITEM);
    CsvData* conditionTable = csv->getCsvData(CsvConstants::FileName::CONDITION);
    clearColumn(hints, CsvConstants::Keys::Hint::IS_OPEN, anyRow);
    clearColumn(items, CsvConstants::Keys::Item::IS_GET, anyRow);
    clearColumn(items, CsvConstants::Keys::Item::IS_USE, anyRow);
    clearColumn(conditionTable, CsvConstants::Keys::Condition::IS_COMPLATE, anyRow);
    // One save after all four columns are cleared, so the tables are not written half reset.
    csv->saveAll();

    for (const CsvData* table : {hints, items, conditionTable}) {
        if (table != nullptr)
            table->output();
    }
}

void ProgressManager::resetGingerBread()
{
    // Only the submarine and the station are reset here; the other panels keep what was entered in
    // them, unlike in resetInputLists.
    std::fill(Submarine::currentScrewFlgs.begin(), Submarine::currentScrewFlgs.end(), true);
    StationInput::currentPasswords = StationInput::DEFAULT_PASSWORDS;

    CsvManager* csv = CsvManager::getInstance();
    CsvData* items = csv->getCsvData(CsvConstants::FileName::ITEM);
    CsvData* conditionTable = csv->getCsvData(CsvConstants::FileName::CONDITION);
    // Two separate ranges: 1101 is a piece and 1025 a copy, while 1028 to 1100 match neither and
    // the ordinary items up to 1022 keep their flags.
    const auto bonusPiece = [](int id) { return id > LAST_GAME_ITEM_ID; };
    const auto bonusCopy = [](int id) { return id >= FIRST_BONUS_COPY_ID && id <= LAST_BONUS_COPY_ID; };
    clearColumn(items, CsvConstants::Keys::Item::IS_GET, bonusPiece);
    clearColumn(items, CsvConstants::Keys::Item::IS_USE, bonusPiece);
    clearColumn(conditionTable, CsvConstants::Keys::Condition::IS_COMPLATE,
                [](int id) { return id > LAST_GAME_CONDITION_ID; });
    clearColumn(items, CsvConstants::Keys::Item::IS_GET, bonusCopy);
    clearColumn(items, CsvConstants::Keys::Item::IS_USE, bonusCopy);
    csv->saveAll();
}

// One holding pair is enough, as the pairs are joined by "or". A hint without condition ids is
// never obsolete, so no row after it can be chosen.
bool ProgressManager::isObsolete(const Hint* hint)
{
    const std::vector<std::string> ids = hint->getConditionIds();
    const std::vector<std::string> keys = hint->getConditionKeys();
    if (keys.size() < ids.size())
        eng::log("ProgressManager::getHint: hint %d lists %zu condition ids but %zu keys", hint->getHintId(),
                 ids.size(), keys.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id without a key is tested with an empty one, which for an item means the used flag.
        // Keys beyond the last id are ignored.
        if (pairHolds(ids[i], i < keys.size() ? keys[i] : std::string{}))
            return true;
    }
    return false;
}

// The number decides which table is asked: 1004 an item, 2005 a condition, 3016 a hint. The key
// matters for items only. An id without a record counts as holding, so the hint that names it is
// passed over and cannot block the ones after it.
bool ProgressManager::pairHolds(const std::string& conditionId, const std::string& conditionKey)
{
    const int id = Vantor::Common::stoi(conditionId);
    const std::string idText = Vantor::Common::to_string(id);
    if (id < FIRST_CONDITION_ID) {
        const Item* item = Item::createWithId(idText);
        if (item == nullptr)
            return true;
        // Any key other than the one for "got" asks whether the item has been used.
        return conditionKey == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
    }
    if (id <= LAST_CONDITION_ID) {
        const Condition* condition = Condition::createWithId(idText);
        return condition == nullptr || condition->isComplate();
    }
    const Hint* hint = Hint::createWithId(idText);
    return hint == nullptr || hint->isOpen();
}

// Changes the chosen hint to match the code entered at the station. With candidate 3039 and a code
// other than green, the player is first told to call the green train, 3038; once the code is
// green, 3039 itself is returned. The replacement is not tested with isObsolete again.
Hint* ProgressManager::routeStationHint(Hint* candidate)
{
    const bool green = StationInput::currentPasswords == StationInput::GREEN;
    const bool blue = StationInput::currentPasswords == StationInput::BLUE;
    const int id = candidate->getHintId();
    if (!green && (id == HINT_GREEN_TRAIN_PANEL || id == HINT_GREEN_TRAIN_BINOCULARS))
        return Hint::createWithId(Vantor::Common::to_string(HINT_CALL_GREEN_TRAIN));
    if (!blue && (id == HINT_BLUE_TRAIN_PANEL || id == HINT_BLUE_TRAIN_OPEN))
        return Hint::createWithId(Vantor::Common::to_string(HINT_CALL_BLUE_TRAIN));
    // Works the other way round: the sand hint gives way while either train's code is entered, so
    // 3041 becomes 3042 until the code is changed.
    if ((green || blue) && id == HINT_SAND)
        return Hint::createWithId(Vantor::Common::to_string(HINT_SEND_TRAIN_AWAY));
    return candidate;
}

// The entries are static members of the panel classes and so outlast the panels themselves. A new
// panel with such an entry needs a line here, or its old input would survive into a new game.
void ProgressManager::resetInputLists()
{
    Box::currentBarList = Box::DEFAULT_BAR_LIST;
    // The screws have no default list to copy; true in every flag is their starting state.
    std::fill(Submarine::currentScrewFlgs.begin(), Submarine::currentScrewFlgs.end(), true);
    DoorInput::currentBarList = DoorInput::DEFAULT_BAR_LIST;
    StationInput::currentPasswords = StationInput::DEFAULT_PASSWORDS;
    ForkliftInput::currentBarList = ForkliftInput::DEFAULT_BAR_LIST;
    TrainInputGreen::currentPasswords = TrainInputGreen::DEFAULT_PASSWORDS;
    RefrigeratorInputBottom::currentColorTypes = RefrigeratorInputBottom::DEFAULT_COLOR_TYPES;
    GasStationInput::currentColorTypes = GasStationInput::DEFAULT_COLOR_TYPES;
    DoorDrawerInputTop::currentPasswords = DoorDrawerInputTop::DEFAULT_PASSWORDS;
    DoorDrawerInputCenter::currentBarList = DoorDrawerInputCenter::DEFAULT_BAR_LIST;
    DoorDrawerInputBottom::currentBarList = DoorDrawerInputBottom::DEFAULT_BAR_LIST;
    SharkDrawerInputTop::currentBarList = SharkDrawerInputTop::DEFAULT_BAR_LIST;
    SharkDrawerInputCenter::currentBarList = SharkDrawerInputCenter::DEFAULT_BAR_LIST;
    AnemoneDrawerInputTop::currentBarList = AnemoneDrawerInputTop::DEFAULT_BAR_LIST;
    AnemoneDrawerInputCenter::currentBarList = AnemoneDrawerInputCenter::DEFAULT_BAR_LIST;
    AnemoneDrawerInputBottom::currentColorTypes = AnemoneDrawerInputBottom::DEFAULT_COLOR_TYPES;
}
