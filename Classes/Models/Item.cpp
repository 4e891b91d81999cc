/*
 * Reads and writes the two flags of an item row, got and used, which are stored as separate cells.
 * Neither writer checks or changes the other flag: use does not require or imply obtainItem.
 */
#include "Models/Item.h"

#include "Common/Common.h"
#include "Constants/CsvConstants.h"

Item* Item::createWithId(const std::string& rowId)
{
    auto* item = new Item();
    return eng::autoreleaseIfInitialised(item, item->initWithId(rowId));
}

bool Item::initWithId(const std::string& rowId)
{
    return initWithTable(rowId, CsvConstants::FileName::ITEM);
}

int Item::getItemId() const
{
    return Vantor::Common::stoi(id);
}

bool Item::isGet() const
{
    return isFlagSet(CsvConstants::Keys::Item::IS_GET);
}

bool Item::isUse() const
{
    return isFlagSet(CsvConstants::Keys::Item::IS_USE);
}

void Item::obtainItem()
{
    setFlag(CsvConstants::Keys::Item::IS_GET, true);
}

void Item::use()
{
    setFlag(CsvConstants::Keys::Item::IS_USE, true);
}

// Clears both flags, so that the item can be obtained and used again.
void Item::reset()
{
    setFlag(CsvConstants::Keys::Item::IS_USE, false);
    setFlag(CsvConstants::Keys::Item::IS_GET, false);
}
