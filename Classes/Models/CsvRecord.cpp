/*
 * Passes a record's reads and writes to its cached table, using the id bound by initWithTable.
 * That call must succeed first, because the accessors use csvData unchecked.
 */
#include "Models/CsvRecord.h"

#include "Common/CsvData.h"
#include "Manager/CsvManager.h"

std::string CsvRecord::getValue(const std::string& key) const
{
    return csvData->getValue(id, key);
}

bool CsvRecord::initWithTable(const std::string& rowId, const std::string& tableName)
{
    if (!Node::init())
        return false;
    id = rowId;
    csvData = CsvManager::getInstance()->getCsvData(tableName);
    // Only the table is checked here, not the row.
    return csvData != nullptr;
}

bool CsvRecord::isFlagSet(const std::string& key) const
{
    return getValue(key) != "0";
}

void CsvRecord::setFlag(const std::string& key, bool set)
{
    csvData->setValue(id, key, set ? "1" : "0");
}
