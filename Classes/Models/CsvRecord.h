#pragma once

#include <string>

#include "engine/scene/Node.h"

class CsvData;

// Base of the row records: one row of a cached table, bound by its id. Nothing is copied; every read
// and write goes to the table, so two records of one id always agree. The records are autoreleased.
class CsvRecord : public eng::Node {
public:
    // The cell under key; the empty text when the row (logged by the table) or the key is missing.
    std::string getValue(const std::string& key) const;

protected:
    // Binds the record to the row of rowId in the cached table tableName; false without a table.
    bool initWithTable(const std::string& rowId, const std::string& tableName);
    // A flag is set unless its cell is "0", so a missing row or column reads as set.
    bool isFlagSet(const std::string& key) const;
    // In memory only; the caller saves. A row that the table lacks is left alone (the table logs it).
    void setFlag(const std::string& key, bool set);

    std::string id;
    CsvData* csvData = nullptr;  // owned by the table cache
};
